<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="gl">
<context>
    <name>BuiltInLessons</name>
    <message>
        <source>Sensibilidade ás condicións iniciais (R = 4)</source>
        <translation>Sensitivity to initial conditions (R = 4)</translation>
    </message>
    <message>
        <source>En R = 4 o mapa logístico é caótico por completo. As dúas órbitas comezan a só 0,0000001 unha da outra: ao principio soan a mesma nota e debúxanse unha enriba da outra (a segunda, discontinua).</source>
        <translation>At R = 4 the logistic map is fully chaotic. The two orbits start only 0.0000001 apart: at first they play the same note and are drawn one on top of the other (the second one dashed).</translation>
    </message>
    <message>
        <source>A distancia entre elas dobra, de media, en cada paso (o expoñente de Lyapunov é ln 2 ≈ 0,693), así que nuns vinte pasos xa é tan grande coma os propios valores. A liña vertical marca o primeiro paso no que as notas se separan: o paso 18 con estes valores. Dende aí as dúas melodías non se parecen en nada. Iso é a sensibilidade ás condicións iniciais.</source>
        <translation>The distance between them doubles, on average, at every step (the Lyapunov exponent is ln 2 ≈ 0.693), so in some twenty steps it is as large as the values themselves. The vertical line marks the first step at which the notes part: step 18 with these values. From there on the two melodies have nothing in common. That is sensitivity to initial conditions.</translation>
    </message>
    <message>
        <source>Probade a achegar aínda máis os valores iniciais (0,4 e 0,40000001): a separación chega só uns tres pasos máis tarde, porque dez veces máis cerca son só log2(10) ≈ 3,3 dobres.</source>
        <translation>Try bringing the starting values even closer (0.4 and 0.40000001): the parting comes only some three steps later, because ten times closer is only log2(10) ≈ 3.3 doublings.</translation>
    </message>
    <message>
        <source>As tres órbitas comezan moi xuntas, pero antes de atopar o ciclo pasan un tempo en caos: arredor do paso 21 as notas sepáranse e cada órbita vai pola súa conta.</source>
        <translation>The three orbits start very close together, but before they find the cycle they spend a while in chaos: around step 21 the notes part and each orbit goes its own way.</translation>
    </message>
    <message>
        <source>Entre os pasos 100 e 160 cada órbita cae no mesmo ciclo de período 3, pero cada unha nunha fase distinta: ao final soan as tres notas do ciclo á vez, como un acorde que vai rodando. Con "Ver toda a serie" no menú do gráfico vese todo o camiño.</source>
        <translation>Between steps 100 and 160 each orbit falls into the same cycle of period 3, but each in a different phase: at the end the three notes of the cycle sound together, like a rolling chord. "Show the whole series" in the chart's menu shows the whole way.</translation>
    </message>
    <message>
        <source>Coas dúas primeiras órbitas do programa (0,4 e 0,4000001) as dúas acaban na mesma fase: a fase á que se chega depende, de forma sensible, do valor inicial.</source>
        <translation>With the program's first two orbits (0.4 and 0.4000001) both end in the same phase: the phase reached depends, sensitively, on the starting value.</translation>
    </message>
    <message>
        <source>A duplicación do período no explorador</source>
        <translation>Period doubling in the explorer</translation>
    </message>
    <message>
        <source>En R = 3,2 a órbita alterna entre dous valores (período 2) e óense dúas notas. Premede Adiante! e, mentres soa, levade o control do explorador a 3,5: o período dobra a 4 e óense catro notas. En 3,56 dobra outra vez, a 8.</source>
        <translation>At R = 3.2 the orbit alternates between two values (period 2) and two notes are heard. Press Go! and, while it plays, move the explorer's slider to 3.5: the period doubles to 4 and four notes are heard. At 3.56 it doubles again, to 8.</translation>
    </message>
    <message>
        <source>A xanela de período 3 e a intermitencia</source>
        <translation>The period-3 window and intermittency</translation>
    </message>
    <message>
        <source>En R = 1 + √8 ≈ 3,82843 nace, no medio do caos, un ciclo estable de período 3: no diagrama do explorador vese unha xanela clara con tres ramas.</source>
        <translation>At R = 1 + √8 ≈ 3.82843 a stable cycle of period 3 is born in the middle of chaos: the explorer's diagram shows a clear window with three branches.</translation>
    </message>
    <message>
        <source>Xusto debaixo, en R = 3,8284, o ciclo aínda non existe, pero a órbita lémbrao: durante moitos pasos repite case as mesmas tres notas (as fases laminares) e de súpeto escapa nun estoupido caótico, para volver despois ao ritmo de tres. Iso é a intermitencia.</source>
        <translation>Just below, at R = 3.8284, the cycle does not exist yet, but the orbit remembers it: for many steps it repeats nearly the same three notes (the laminar phases) and suddenly breaks out in a chaotic burst, to come back afterwards to the rhythm of three. That is intermittency.</translation>
    </message>
    <message>
        <source>Escoitade canto duran as fases tranquilas. Levade o control a 3,8285 e o ritmo de tres queda para sempre; baixádeo a 3,82 e os estoupidos fanse máis frecuentes.</source>
        <translation>Listen to how long the quiet phases last. Move the slider to 3.8285 and the rhythm of three stays for good; lower it to 3.82 and the bursts come more often.</translation>
    </message>
    <message>
        <source>O mapa da tenda e o redondeo</source>
        <translation>The tent map and rounding</translation>
    </message>
    <message>
        <source>O mapa da tenda con R = 2 dobra os valores menores ca 0,5 e dobra e reflicte os maiores. É caótico: dous valores próximos sepáranse ao dobre en cada paso.</source>
        <translation>The tent map with R = 2 doubles the values below 0.5 and doubles and reflects the larger ones. It is chaotic: two nearby values move twice as far apart at every step.</translation>
    </message>
    <message>
        <source>O que se oe ao final non é o mapa, é o redondeo. A sombra de precisión, que repite o cálculo con moitas máis cifras, marca o paso no que o resultado do ordenador deixa de ser crible.</source>
        <translation>What is heard at the end is not the map, it is the rounding. The precision shadow, which repeats the computation with many more digits, marks the step at which the computer's result stops being believable.</translation>
    </message>
    <message>
        <source>Universalidade: o mapa do seno</source>
        <translation>Universality: the sine map</translation>
    </message>
    <message>
        <source>Este é outro mapa cunha soa xiba: x' = (R/4)·sen(πx). A fórmula non se parece á do mapa logístico, pero o diagrama de bifurcación do explorador ten a mesma forma: un punto fixo, a duplicación do período (2, 4, 8...), o caos e as xanelas periódicas, coa de período 3 ben visible.</source>
        <translation>This is another map with a single hump: x' = (R/4)·sin(πx). The formula does not look like the logistic map's, but the explorer's bifurcation diagram has the same shape: a fixed point, period doubling (2, 4, 8...), chaos and the periodic windows, with the period-3 one plainly visible.</translation>
    </message>
    <message>
        <source>Só cambian os valores de R nos que ocorre cada cousa. A razón entre dous intervalos de duplicación seguidos achégase á mesma constante de Feigenbaum, 4,669..., ca no mapa logístico: é universal para todos os mapas dunha xiba coma estes.</source>
        <translation>Only the values of R at which each thing happens change. The ratio of two successive doubling intervals approaches the same Feigenbaum constant, 4.669..., as in the logistic map: it is universal for all one-hump maps like these.</translation>
    </message>
    <message>
        <source>Para comparar, abride despois a lección da duplicación do período: o diagrama do mapa logístico ten a mesma forma, apertada ou estirada.</source>
        <translation>To compare, open the period-doubling lesson afterwards: the logistic map's diagram has the same shape, squeezed or stretched.</translation>
    </message>
    <message>
        <source>En que paso se separan as notas das dúas órbitas? Como se ve no gráfico?</source>
        <translation>At which step do the notes of the two orbits part? How does the chart show it?</translation>
    </message>
    <message>
        <source>No paso 18: a liña vertical márcao, e desde aí as dúas liñas e as dúas melodías van cada unha pola súa conta.</source>
        <translation>At step 18: the vertical line marks it, and from there on the two lines and the two melodies each go their own way.</translation>
    </message>
    <message>
        <source>Se as órbitas comezasen dez veces máis preto (0,4 e 0,40000001), cantos pasos máis tardarían en separarse? Por que?</source>
        <translation>If the orbits started ten times closer (0.4 and 0.40000001), how many more steps would they take to part? Why?</translation>
    </message>
    <message>
        <source>Uns tres pasos máis: a distancia dobra, de media, en cada paso, e dez veces son log2(10) ≈ 3,3 dobres.</source>
        <translation>Some three steps more: the distance doubles, on average, at every step, and ten times is log2(10) ≈ 3.3 doublings.</translation>
    </message>
    <message>
        <source>Que quere dicir que o expoñente de Lyapunov sexa ln 2 ≈ 0,693?</source>
        <translation>What does it mean that the Lyapunov exponent is ln 2 ≈ 0.693?</translation>
    </message>
    <message>
        <source>Que, de media, a distancia entre dúas órbitas próximas multiplícase por e^0,693 = 2 en cada paso.</source>
        <translation>That, on average, the distance between two nearby orbits is multiplied by e^0.693 = 2 at every step.</translation>
    </message>
    <message>
        <source>O mapa con a = 3,83: caos e despois un ciclo de tres</source>
        <translation>The map at a = 3.83: chaos and then a cycle of three</translation>
    </message>
    <message>
        <source>Con a = 3,83, o valor do programa, o mapa ten un ciclo estable de período 3: 0,156; 0,505 e 0,957, que soan como as notas 52, 60 e 71.</source>
        <translation>With a = 3.83, the program's value, the map has a stable cycle of period 3: 0.156, 0.505 and 0.957, which sound as the notes 52, 60 and 71.</translation>
    </message>
    <message>
        <source>Arredor de que paso se separan as notas das órbitas?</source>
        <translation>Around which step do the orbits' notes part?</translation>
    </message>
    <message>
        <source>Arredor do paso 21: a liña vertical marca o primeiro paso no que dúas notas difiren.</source>
        <translation>Around step 21: the vertical line marks the first step at which two notes differ.</translation>
    </message>
    <message>
        <source>Que notas soan ao final? Por que soan á vez e non unha despois doutra?</source>
        <translation>Which notes sound at the end? Why do they sound together and not one after another?</translation>
    </message>
    <message>
        <source>As notas 52, 60 e 71, as do ciclo de período 3 (0,156; 0,505 e 0,957). Cada órbita caeu no ciclo nunha fase distinta, así que en cada paso cada unha toca outra nota do ciclo.</source>
        <translation>The notes 52, 60 and 71, those of the cycle of period 3 (0.156, 0.505 and 0.957). Each orbit fell into the cycle in a different phase, so at every step each one plays another note of the cycle.</translation>
    </message>
    <message>
        <source>Coas dúas primeiras órbitas do programa (0,4 e 0,4000001), en que fase acaba cada unha?</source>
        <translation>With the program's first two orbits (0.4 and 0.4000001), in which phase does each one end?</translation>
    </message>
    <message>
        <source>Na mesma fase: a fase á que se chega depende, de forma sensible, do valor inicial.</source>
        <translation>In the same phase: the phase reached depends, sensitively, on the starting value.</translation>
    </message>
    <message>
        <source>O explorador mostra o diagrama de bifurcación de `R*x*(1-x)`: para cada valor de R, os valores aos que se achega a órbita.</source>
        <translation>The explorer shows the bifurcation diagram of `R*x*(1-x)`: for each value of R, the values the orbit approaches.</translation>
    </message>
    <message>
        <source>Os saltos chegan cada vez máis xuntos: en R = 3; 3,449; 3,544; 3,564... A razón entre dous intervalos seguidos achégase a 4,669, a constante de Feigenbaum. Pasado R ≈ 3,5699 comeza o caos: λ, debaixo do diagrama, faise positivo.</source>
        <translation>The jumps come ever closer together: at R = 3, 3.449, 3.544, 3.564... The ratio of two successive intervals approaches 4.669, Feigenbaum's constant. Beyond R ≈ 3.5699 chaos begins: λ, below the diagram, turns positive.</translation>
    </message>
    <message>
        <source>Cantas notas distintas se oen en R = 3,2? E en 3,5? E en 3,56?</source>
        <translation>How many different notes are heard at R = 3.2? And at 3.5? And at 3.56?</translation>
    </message>
    <message>
        <source>Dúas (período 2); catro (período 4); oito (período 8).</source>
        <translation>Two (period 2); four (period 4); eight (period 8).</translation>
    </message>
    <message>
        <source>Os intervalos entre duplicacións (de 3 a 3,449; de 3,449 a 3,544; de 3,544 a 3,564) fanse cada vez máis curtos. En que proporción?</source>
        <translation>The intervals between doublings (from 3 to 3.449, from 3.449 to 3.544, from 3.544 to 3.564) get ever shorter. In what proportion?</translation>
    </message>
    <message>
        <source>Cada un é unhas 4,7 veces máis curto có anterior (0,449 / 0,095 ≈ 4,7; 0,095 / 0,020 ≈ 4,7): a razón achégase a 4,669, a constante de Feigenbaum.</source>
        <translation>Each is some 4.7 times shorter than the one before (0.449 / 0.095 ≈ 4.7; 0.095 / 0.020 ≈ 4.7): the ratio approaches 4.669, Feigenbaum's constant.</translation>
    </message>
    <message>
        <source>Que signo ten λ onde o diagrama se volve caótico?</source>
        <translation>What sign does λ have where the diagram turns chaotic?</translation>
    </message>
    <message>
        <source>Positivo: pasado R ≈ 3,5699, λ faise maior ca 0 e o diagrama énchese de puntos.</source>
        <translation>Positive: beyond R ≈ 3.5699, λ becomes greater than 0 and the diagram fills with points.</translation>
    </message>
    <message>
        <source>Que se oe en R = 3,8284?</source>
        <translation>What is heard at R = 3.8284?</translation>
    </message>
    <message>
        <source>Longas series de case as mesmas tres notas (as fases laminares) cortadas de súpeto por estoupidos caóticos.</source>
        <translation>Long runs of nearly the same three notes (the laminar phases) suddenly cut by chaotic bursts.</translation>
    </message>
    <message>
        <source>Que pasa se levades o control a 3,8285? E a 3,82?</source>
        <translation>What happens if you move the slider to 3.8285? And to 3.82?</translation>
    </message>
    <message>
        <source>En 3,8285 xa hai un ciclo estable de período 3 e o ritmo de tres queda para sempre; en 3,82 os estoupidos fanse máis frecuentes.</source>
        <translation>At 3.8285 there is already a stable cycle of period 3 and the rhythm of three stays for good; at 3.82 the bursts come more often.</translation>
    </message>
    <message>
        <source>En que valor de R nace o ciclo de período 3?</source>
        <translation>At which value of R is the cycle of period 3 born?</translation>
    </message>
    <message>
        <source>En R = 1 + √8 ≈ 3,82843.</source>
        <translation>At R = 1 + √8 ≈ 3.82843.</translation>
    </message>
    <message>
        <source>A órbita verdadeira de 0,3 é sinxela: 0,6; 0,8; 0,4; 0,8; 0,4... para sempre. Pero o ordenador non garda 0,3, senón o número binario máis próximo, con 53 cifras binarias, e cada paso da tenda empurra unha cifra fóra. Arredor do paso 50 o cálculo xa non segue a órbita verdadeira, e no paso 55 non queda ningunha cifra: a órbita cae en 0 e queda aí, e as notas paran nun 48 repetido.</source>
        <translation>The true orbit of 0.3 is simple: 0.6, 0.8, 0.4, 0.8, 0.4... for ever. But the computer does not keep 0.3, only the nearest binary number, with 53 binary digits, and each step of the tent pushes one digit out. Around step 50 the computation no longer follows the true orbit, and at step 55 no digit is left: the orbit falls onto 0 and stays there, and the notes stop on a repeated 48.</translation>
    </message>
    <message>
        <source>Onde está a órbita calculada despois do paso 55? E a verdadeira?</source>
        <translation>Where is the computed orbit after step 55? And the true one?</translation>
    </message>
    <message>
        <source>A calculada cae en 0 e queda aí (as notas paran nun 48 repetido); a verdadeira segue 0,8; 0,4; 0,8; 0,4... para sempre.</source>
        <translation>The computed one falls onto 0 and stays there (the notes stop on a repeated 48); the true one goes on 0.8, 0.4, 0.8, 0.4... for ever.</translation>
    </message>
    <message>
        <source>Por que perde o ordenador a órbita verdadeira?</source>
        <translation>Why does the computer lose the true orbit?</translation>
    </message>
    <message>
        <source>Garda 0,3 como o número binario máis próximo, con 53 cifras binarias, e cada paso da tenda empurra unha cifra fóra: ao cabo duns 55 pasos non queda ningunha.</source>
        <translation>It keeps 0.3 as the nearest binary number, with 53 binary digits, and each step of the tent pushes one digit out: after some 55 steps none is left.</translation>
    </message>
    <message>
        <source>Que ten en común o diagrama de bifurcación deste mapa co do mapa logístico?</source>
        <translation>What does this map's bifurcation diagram have in common with the logistic map's?</translation>
    </message>
    <message>
        <source>A forma: un punto fixo, a duplicación do período (2, 4, 8...), o caos e as xanelas periódicas, coa de período 3 ben visible.</source>
        <translation>The shape: a fixed point, period doubling (2, 4, 8...), chaos and the periodic windows, with the period-3 one plainly visible.</translation>
    </message>
    <message>
        <source>Que cambia dun mapa ao outro, e que non cambia?</source>
        <translation>What changes from one map to the other, and what does not?</translation>
    </message>
    <message>
        <source>Cambian os valores de R nos que ocorre cada cousa; non cambia a razón entre dous intervalos de duplicación seguidos, que se achega a 4,669, a constante de Feigenbaum.</source>
        <translation>The values of R at which each thing happens change; the ratio of two successive doubling intervals does not: it approaches 4.669, Feigenbaum's constant.</translation>
    </message>
</context>
<context>
    <name>Lesson</name>
    <message>
        <source>non é unha lección de Quendra</source>
        <translation>is not a Quendra lesson</translation>
    </message>
    <message>
        <source>é demasiado grande para ser unha lección: ocupa máis de %1 bytes (%2 MiB)</source>
        <translation>is too large to be a lesson: it takes more than %1 bytes (%2 MiB)</translation>
    </message>
    <message>
        <source>o texto non está en UTF-8, a codificación das leccións</source>
        <translation>the text is not in UTF-8, the lessons' encoding</translation>
    </message>
    <message>
        <source>ten un carácter nulo: non é un ficheiro de texto</source>
        <translation>has a null character: it is not a text file</translation>
    </message>
    <message>
        <source>é dunha versión máis nova (%1) ca esta do programa (%2)</source>
        <translation>is of a newer version (%1) than this program's (%2)</translation>
    </message>
    <message>
        <source>falta a versión en [lesson] (version = %1)</source>
        <translation>the version is missing in [lesson] (version = %1)</translation>
    </message>
    <message>
        <source>a versión '%1' non é un número enteiro positivo</source>
        <translation>the version '%1' is not a positive whole number</translation>
    </message>
    <message>
        <source>a fórmula non é válida: %1</source>
        <translation>the formula is not valid: %1</translation>
    </message>
    <message>
        <source>a fórmula está baleira</source>
        <translation>the formula is empty</translation>
    </message>
    <message>
        <source>'%1' non é un número</source>
        <translation>'%1' is not a number</translation>
    </message>
    <message>
        <source>'%1' é demasiado grande para %2: os números van de -%3 a %3</source>
        <translation>'%1' is too large for %2: numbers go from -%3 to %3</translation>
    </message>
    <message>
        <source>'%1' está demasiado preto de 0 para %2: o menor número distinto de 0 é %3</source>
        <translation>'%1' is too close to 0 for %2: the smallest number other than 0 is %3</translation>
    </message>
    <message>
        <source>'%1' non é un número enteiro</source>
        <translation>'%1' is not a whole number</translation>
    </message>
    <message>
        <source>'%1' non cabe en %2, que vai de %3 a %4</source>
        <translation>'%1' does not fit %2, which goes from %3 to %4</translation>
    </message>
    <message>
        <source>'%1' non é yes nin no</source>
        <translation>'%1' is neither yes nor no</translation>
    </message>
    <message>
        <source>'%1' non é unha letra de parámetro</source>
        <translation>'%1' is not a parameter letter</translation>
    </message>
    <message>
        <source>o intervalo acaba antes de comezar (from é maior ca to)</source>
        <translation>the range ends before it begins (from is greater than to)</translation>
    </message>
    <message>
        <source>o intervalo está baleiro (from é igual a to)</source>
        <translation>the range is empty (from equals to)</translation>
    </message>
    <message>
        <source>a liña non é nin [sección] nin clave = valor</source>
        <translation>the line is neither [section] nor key = value</translation>
    </message>
    <message>
        <source>sección descoñecida [%1]</source>
        <translation>unknown section [%1]</translation>
    </message>
    <message>
        <source>clave descoñecida '%1'</source>
        <translation>unknown key '%1'</translation>
    </message>
    <message>
        <source>a clave '%1' está repetida</source>
        <translation>the key '%1' is given twice</translation>
    </message>
    <message>
        <source>%1, liña %2</source>
        <translation>%1, line %2</translation>
    </message>
    <message>
        <source>Non se puido abrir a lección %1: %2</source>
        <translation>The lesson %1 could not be opened: %2</translation>
    </message>
    <message>
        <source>a sección [%1] está repetida</source>
        <translation>the section [%1] is given twice</translation>
    </message>
    <message>
        <source>hai unha resposta ([answer]) antes de ningunha pregunta ([question])</source>
        <translation>there is an answer ([answer]) before any question ([question])</translation>
    </message>
    <message>
        <source>ten máis de %1 preguntas</source>
        <translation>has more than %1 questions</translation>
    </message>
    <message>
        <source>o texto de [%1] é demasiado longo: pasa de %2 bytes</source>
        <translation>the text of [%1] is too long: it goes beyond %2 bytes</translation>
    </message>
    <message>
        <source>Preguntas</source>
        <translation>Questions</translation>
    </message>
    <message>
        <source>Resposta:</source>
        <translation>Answer:</translation>
    </message>
    <message>
        <source>Notas do profesor</source>
        <translation>Teacher's notes</translation>
    </message>
    <message>
        <source>%1º x₀ = %2</source>
        <translation>#%1 x₀ = %2</translation>
    </message>
    <message>
        <source>%1 pasos</source>
        <translation>%1 steps</translation>
    </message>
    <message>
        <source>notas de %1 ms en %2 semitons</source>
        <translation>notes of %1 ms over %2 semitones</translation>
    </message>
    <message>
        <source>explorador: %1 de %2 a %3, en %4</source>
        <translation>explorer: %1 from %2 to %3, at %4</translation>
    </message>
</context>
<context>
    <name>MathEdit</name>
    <message>
        <source>División por cero !</source>
        <translation>Division by zero!</translation>
    </message>
    <message>
        <source>Argumento de TAN no válido !</source>
        <translation>Invalid argument of TAN!</translation>
    </message>
    <message>
        <source>Raíz de un número negativo !</source>
        <translation>Root of a negative number!</translation>
    </message>
    <message>
        <source>Argumento de LN negativo!</source>
        <translation>Negative argument of LN!</translation>
    </message>
    <message>
        <source>Argumento de LOG negativo !</source>
        <translation>Negative argument of LOG!</translation>
    </message>
    <message>
        <source>falta cifra !</source>
        <translation>digit missing!</translation>
    </message>
    <message>
        <source>Falta exponente !</source>
        <translation>Exponent missing!</translation>
    </message>
    <message>
        <source>'(' falta !</source>
        <translation>'(' missing!</translation>
    </message>
    <message>
        <source>Error de sintaxis !</source>
        <translation>Syntax error!</translation>
    </message>
    <message>
        <source>')' falta !</source>
        <translation>')' missing!</translation>
    </message>
    <message>
        <source>']' falta !</source>
        <translation>']' missing!</translation>
    </message>
    <message>
        <source>'}' falta !</source>
        <translation>'}' missing!</translation>
    </message>
    <message>
        <source>Identificador  !</source>
        <translation>Identifier!</translation>
    </message>
    <message>
        <source>falta exponente !</source>
        <translation>exponent missing!</translation>
    </message>
    <message>
        <source>falta factor !</source>
        <translation>factor missing!</translation>
    </message>
    <message>
        <source>falta sumando !</source>
        <translation>summand missing!</translation>
    </message>
    <message>
        <source>Número fuera de rango !</source>
        <translation>Number out of range!</translation>
    </message>
    <message>
        <source>Demasiados paréntesis anidados !</source>
        <translation>Too many nested brackets!</translation>
    </message>
    <message>
        <source>Memoria insuficiente !</source>
        <translation>Not enough memory!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>no es una expresión válida</source>
        <translation>is not a valid expression</translation>
    </message>
</context>
<context>
    <name>Orbit</name>
    <message>
        <source>a órbita escapou ao infinito</source>
        <translation>the orbit escaped to infinity</translation>
    </message>
    <message>
        <source>fallo de coma flotante (operación non válida, división por cero ou desbordamento)</source>
        <translation>floating-point fault (invalid operation, division by zero or overflow)</translation>
    </message>
    <message>
        <source>f&apos;(x) non é un número finito</source>
        <translation>f&apos;(x) is not a finite number</translation>
    </message>
    <message>
        <source>non hai pasos que promediar</source>
        <translation>no steps to average over</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Invalid floating point operation</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>é un cartafol, non un ficheiro</source>
        <translation>is a folder, not a file</translation>
    </message>
    <message>
        <source>é unha canalización (FIFO), non un ficheiro</source>
        <translation>is a pipe (FIFO), not a file</translation>
    </message>
    <message>
        <source>é un dispositivo, non un ficheiro</source>
        <translation>is a device, not a file</translation>
    </message>
    <message>
        <source>é un socket, non un ficheiro</source>
        <translation>is a socket, not a file</translation>
    </message>
    <message>
        <source>non é un ficheiro normal</source>
        <translation>is not a regular file</translation>
    </message>
</context>
<context>
    <name>RunInputs</name>
    <message>
        <source>'%1' is not a valid floating point value</source>
        <translation>'%1' is not a valid floating point value</translation>
    </message>
    <message>
        <source>'%1' is not a valid integer value</source>
        <translation>'%1' is not a valid integer value</translation>
    </message>
</context>
<context>
    <name>TChartDescription</name>
    <message>
        <source>1 órbita</source>
        <translation>1 orbit</translation>
    </message>
    <message>
        <source>%1 órbitas</source>
        <translation>%1 orbits</translation>
    </message>
    <message>
        <source>%1, paso %2 de %3</source>
        <translation>%1, step %2 of %3</translation>
    </message>
    <message>
        <source>; últimos valores %1</source>
        <translation>; last values %1</translation>
    </message>
    <message>
        <source>Aínda sen órbitas: Adiante! debúxaas.</source>
        <translation>No orbits yet: Go! draws them.</translation>
    </message>
</context>
<context>
    <name>TChartMenu</name>
    <message>
        <source>Gardar notas como MIDI...</source>
        <translation>Save notes as MIDI...</translation>
    </message>
    <message>
        <source>MIDI (*.mid *.midi)</source>
        <translation>MIDI (*.mid *.midi)</translation>
    </message>
    <message>
        <source>Gardando a imaxe...</source>
        <translation>Saving the picture...</translation>
    </message>
    <message>
        <source>Gardando os valores...</source>
        <translation>Saving the values...</translation>
    </message>
    <message>
        <source>Gardando as notas...</source>
        <translation>Saving the notes...</translation>
    </message>
    <message>
        <source>Gardar notas como MIDI</source>
        <translation>Save notes as MIDI</translation>
    </message>
    <message>
        <source>Gardar notas como MIDI: só os primeiros %1 s, non coube máis</source>
        <translation>Save notes as MIDI: only the first %1 s, no more fitted</translation>
    </message>
</context>
<context>
    <name>TClassroom</name>
    <message>
        <source>Ver toda a serie</source>
        <translation>Show the whole series</translation>
    </message>
    <message>
        <source>Liñas grosas</source>
        <translation>Thick lines</translation>
    </message>
</context>
<context>
    <name>TExplorer</name>
    <message>
        <source>Quendra: explorador</source>
        <translation>Quendra: explorer</translation>
    </message>
    <message>
        <source>Atrás</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>A fórmula non ten ningún parámetro. Escriba unha letra (%1) no canto dun número, por exemplo «%2» no canto de «%3».</source>
        <translation>The formula has no parameter. Write a letter (%1) in place of a number, for example «%2» in place of «%3».</translation>
    </message>
    <message>
        <source>A fórmula non compila: os diagramas son os da última que compilou.</source>
        <translation>The formula does not compile: the diagrams are the last compiled formula's.</translation>
    </message>
    <message>
        <source>Límite da precisión: o ordenador non distingue valores máis próximos; non se amplía máis.</source>
        <translation>Limit of precision: the computer cannot tell closer values apart; no further zoom.</translation>
    </message>
    <message>
        <source>A iterada que mostra a teia</source>
        <translation>The iterate the cobweb shows</translation>
    </message>
    <message>
        <source>Paso</source>
        <translation>Step</translation>
    </message>
    <message>
        <source>Debuxa a escaleira paso a paso (Alt+P)</source>
        <translation>Draws the staircase step by step (Alt+P)</translation>
    </message>
    <message>
        <source>Pasos que se omiten antes da escaleira</source>
        <translation>Steps left out before the staircase</translation>
    </message>
    <message>
        <source>Parámetro:</source>
        <translation>Parameter:</translation>
    </message>
    <message>
        <source>Desde:</source>
        <translation>From:</translation>
    </message>
    <message>
        <source>ata:</source>
        <translation>to:</translation>
    </message>
    <message>
        <source>Omitir:</source>
        <translation>Skip:</translation>
    </message>
    <message>
        <source>escapa</source>
        <translation>escapes</translation>
    </message>
    <message>
        <source>%1 · x = %2</source>
        <translation>%1 · x = %2</translation>
    </message>
    <message>
        <source>%1 · λ = %2</source>
        <translation>%1 · λ = %2</translation>
    </message>
    <message>
        <source>x = %1 · %2 = %3</source>
        <translation>x = %1 · %2 = %3</translation>
    </message>
    <message>
        <source>non se pode calcular</source>
        <translation>cannot be computed</translation>
    </message>
    <message>
        <source>λ = -∞</source>
        <translation>λ = -∞</translation>
    </message>
    <message>
        <source>λ ≈ 0 (bifurcación)</source>
        <translation>λ ≈ 0 (bifurcation)</translation>
    </message>
    <message>
        <source>λ = %1</source>
        <translation>λ = %1</translation>
    </message>
    <message>
        <source>período %1</source>
        <translation>period %1</translation>
    </message>
    <message>
        <source>período %1 (converxe lentamente)</source>
        <translation>period %1 (converges slowly)</translation>
    </message>
    <message>
        <source>caos</source>
        <translation>chaos</translation>
    </message>
    <message>
        <source>sen período</source>
        <translation>no period</translation>
    </message>
    <message>
        <source>A órbita falla: %1</source>
        <translation>The orbit fails: %1</translation>
    </message>
    <message>
        <source>o redondeo levou a órbita a %1 en n = %2</source>
        <translation>rounding took the orbit to %1 at n = %2</translation>
    </message>
    <message>
        <source>o redondeo levou a órbita a un ciclo de período %1 en n = %2</source>
        <translation>rounding took the orbit to a cycle of period %1 at n = %2</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Parámetro</source>
        <translation>Parameter</translation>
    </message>
    <message>
        <source>Valor do parámetro</source>
        <translation>Value of the parameter</translation>
    </message>
    <message>
        <source>Desde</source>
        <translation>From</translation>
    </message>
    <message>
        <source>Comezo do intervalo do parámetro</source>
        <translation>Start of the parameter's range</translation>
    </message>
    <message>
        <source>ata</source>
        <translation>to</translation>
    </message>
    <message>
        <source>Fin do intervalo do parámetro</source>
        <translation>End of the parameter's range</translation>
    </message>
    <message>
        <source>Diagrama de bifurcación</source>
        <translation>Bifurcation diagram</translation>
    </message>
    <message>
        <source>Expoñente de Lyapunov</source>
        <translation>Lyapunov exponent</translation>
    </message>
    <message>
        <source>Diagrama de teia</source>
        <translation>Cobweb diagram</translation>
    </message>
    <message>
        <source>Omitir</source>
        <translation>Skip</translation>
    </message>
</context>
<context>
    <name>TExportActions</name>
    <message>
        <source>Copiar imaxe</source>
        <translation>Copy picture</translation>
    </message>
    <message>
        <source>Gardar imaxe...</source>
        <translation>Save picture...</translation>
    </message>
    <message>
        <source>Gardar valores...</source>
        <translation>Save values...</translation>
    </message>
    <message>
        <source>Gardar imaxe</source>
        <translation>Save picture</translation>
    </message>
    <message>
        <source>Imaxe PNG (*.png);;Imaxe SVG (*.svg)</source>
        <translation>PNG picture (*.png);;SVG picture (*.svg)</translation>
    </message>
    <message>
        <source>Gardar valores</source>
        <translation>Save values</translation>
    </message>
    <message>
        <source>Valores CSV (*.csv)</source>
        <translation>CSV values (*.csv)</translation>
    </message>
    <message>
        <source>Non se puido gardar %1: %2</source>
        <translation>%1 could not be saved: %2</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Out of memory</source>
        <translation>Out of memory</translation>
    </message>
    <message>
        <source>Explorar...</source>
        <translation>Explore...</translation>
    </message>
    <message>
        <source>Marcar os reinicios</source>
        <translation>Mark the restarts</translation>
    </message>
    <message>
        <source>Separación...</source>
        <translation>Separation...</translation>
    </message>
    <message>
        <source> Demostración do caos para a iteración x'=a*x*(1-x). elixa o valor do a -o número-(entre 2 e 4) e 3 valores iniciais x_0 entre 0 e 1. O caos significa que as evolucións dos valores iniciais próximos son totalmente diferentes despois de un  certo tempo (sensibilidade as condicións iniciais). Para comprobar se hai caos, elíxa os valores próximos  Adiante! presenta a secuencia da iteración no cadro e tamén as toca como sons. algúns valores interesantes para o son:  a=3,56 (período 8), a=3,83 (período 3), a=3,828 (intermitencia, apenas debaixo do período 3, caótico), a=4 ("por completo"  caos). Poña tamén unha función calquera e obterá o seu son</source>
        <translation> A demonstration of chaos for the iteration x'=a*x*(1-x). Choose the value of a - the number - (between 2 and 4) and 3 starting values x_0 between 0 and 1. Chaos means that the evolutions of nearby starting values become completely different after a certain time (sensitivity to initial conditions). To check whether there is chaos, choose nearby values. Go! shows the sequence of the iteration on the chart and also plays it as sounds. Some interesting values for the sound: a=3,56 (period 8), a=3,83 (period 3), a=3,828 (intermittency, just below period 3, chaotic), a=4 ("complete" chaos). Type any other function too and you will hear its sound</translation>
    </message>
    <message>
        <source>Tirnavel. (versión de Quendra para calquera función, Orsevin)</source>
        <translation>Tirnavel. (Quendra version for any function, Orsevin)</translation>
    </message>
    <message>
        <source>Marcar onde se separan as notas</source>
        <translation>Mark where the notes part</translation>
    </message>
    <message>
        <source>Tres voces</source>
        <translation>Three voices</translation>
    </message>
    <message>
        <source>Sombra de precisión</source>
        <translation>Precision shadow</translation>
    </message>
    <message>
        <source> 1º x_0 </source>
        <translation> #1 x_0 </translation>
    </message>
    <message>
        <source> 2º x_0 </source>
        <translation> #2 x_0 </translation>
    </message>
    <message>
        <source> 3º x_0 </source>
        <translation> #3 x_0 </translation>
    </message>
    <message>
        <source>Duración do son (ms): </source>
        <translation>Note length (ms): </translation>
    </message>
    <message>
        <source> Número de Iteracións: </source>
        <translation> Number of iterations: </translation>
    </message>
    <message>
        <source>Intervalo do son(semitons): </source>
        <translation>Note range (semitones): </translation>
    </message>
    <message>
        <source>Adiante!</source>
        <translation>Go!</translation>
    </message>
    <message>
        <source>Para!</source>
        <translation>Stop!</translation>
    </message>
    <message>
        <source>&amp;Saír</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>azul mariño</source>
        <translation>navy</translation>
    </message>
    <message>
        <source>granate</source>
        <translation>maroon</translation>
    </message>
    <message>
        <source>verde azulado</source>
        <translation>teal</translation>
    </message>
    <message>
        <source>Valor inicial da órbita %1</source>
        <translation>Starting value of orbit %1</translation>
    </message>
    <message>
        <source>Órbita %1 (%2)</source>
        <translation>Orbit %1 (%2)</translation>
    </message>
    <message>
        <source>Acende ou apaga a órbita %1</source>
        <translation>Switches orbit %1 on or off</translation>
    </message>
    <message>
        <source>Fórmula f(x)</source>
        <translation>Formula f(x)</translation>
    </message>
    <message>
        <source>A función que se itera, en x; por exemplo 3,83*x*(1-x)</source>
        <translation>The function that is iterated, in x; for example 3,83*x*(1-x)</translation>
    </message>
    <message>
        <source>Gráfico das órbitas</source>
        <translation>Chart of the orbits</translation>
    </message>
    <message>
        <source>Diagrama de bifurcación</source>
        <translation>Bifurcation diagram</translation>
    </message>
    <message>
        <source>Expoñente de Lyapunov λ</source>
        <translation>Lyapunov exponent λ</translation>
    </message>
    <message>
        <source>Teia</source>
        <translation>Cobweb</translation>
    </message>
    <message>
        <source>Separación das órbitas</source>
        <translation>Separation of the orbits</translation>
    </message>
    <message>
        <source>Presentación</source>
        <translation>Presentation</translation>
    </message>
</context>
<context>
    <name>TLanguageMenu</name>
    <message>
        <source>Idioma</source>
        <translation>Language</translation>
    </message>
</context>
<context>
    <name>TLessonEditor</name>
    <message>
        <source>Editar lección</source>
        <translation>Edit lesson</translation>
    </message>
    <message>
        <source>Configuración que se garda</source>
        <translation>Set-up that is saved</translation>
    </message>
    <message>
        <source>Título</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Explicación</source>
        <translation>Explanation</translation>
    </message>
    <message>
        <source>Preguntas</source>
        <translation>Questions</translation>
    </message>
    <message>
        <source>Pregunta</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>Resposta (opcional)</source>
        <translation>Answer (optional)</translation>
    </message>
    <message>
        <source>&amp;Engadir pregunta</source>
        <translation>&amp;Add question</translation>
    </message>
    <message>
        <source>Engadir pregunta</source>
        <translation>Add question</translation>
    </message>
    <message>
        <source>Quitar pregunta</source>
        <translation>Remove question</translation>
    </message>
    <message>
        <source>Notas do profesor</source>
        <translation>Teacher's notes</translation>
    </message>
    <message>
        <source>Vista da lección</source>
        <translation>Lesson preview</translation>
    </message>
    <message>
        <source>Nova lección</source>
        <translation>New lesson</translation>
    </message>
    <message>
        <source>&amp;Gardar lección...</source>
        <translation>&amp;Save lesson...</translation>
    </message>
    <message>
        <source>Gardar lección...</source>
        <translation>Save lesson...</translation>
    </message>
    <message>
        <source>Pechar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Título:</source>
        <translation>Title:</translation>
    </message>
    <message>
        <source>Explicación (Markdown):</source>
        <translation>Explanation (Markdown):</translation>
    </message>
    <message>
        <source>Preguntas:</source>
        <translation>Questions:</translation>
    </message>
    <message>
        <source>Notas do profesor (Markdown):</source>
        <translation>Teacher's notes (Markdown):</translation>
    </message>
    <message>
        <source>Ao gardar, a lección leva a configuración que teña nese momento a xanela principal. Agora: %1.</source>
        <translation>When saved, the lesson takes the set-up the main window has at that moment. Now: %1.</translation>
    </message>
</context>
<context>
    <name>TLessonExplanation</name>
    <message>
        <source>Lección</source>
        <translation>Lesson</translation>
    </message>
    <message>
        <source>Explicación da lección</source>
        <translation>The lesson's explanation</translation>
    </message>
    <message>
        <source>Amosar as notas do profesor</source>
        <translation>Show the teacher's notes</translation>
    </message>
</context>
<context>
    <name>TLessons</name>
    <message>
        <source>Gardando a lección...</source>
        <translation>Saving the lesson...</translation>
    </message>
    <message>
        <source>Non se puido gardar %1: %2</source>
        <translation>%1 could not be saved: %2</translation>
    </message>
    <message>
        <source>Non se pode gardar a lección, porque non se podería abrir: %1</source>
        <translation>The lesson cannot be saved, because it could not be opened: %1</translation>
    </message>
    <message>
        <source>Non se gardou a lección %1, porque non se podería abrir: %2</source>
        <translation>The lesson %1 was not saved, because it could not be opened: %2</translation>
    </message>
    <message>
        <source>Leccións</source>
        <translation>Lessons</translation>
    </message>
    <message>
        <source>Leccións de Quendra (*.quendra)</source>
        <translation>Quendra lessons (*.quendra)</translation>
    </message>
    <message>
        <source>Abrir lección...</source>
        <translation>Open lesson...</translation>
    </message>
    <message>
        <source>Abrir lección</source>
        <translation>Open lesson</translation>
    </message>
    <message>
        <source>Gardar lección...</source>
        <translation>Save lesson...</translation>
    </message>
    <message>
        <source>Gardar lección</source>
        <translation>Save lesson</translation>
    </message>
    <message>
        <source>Gardando a folla de traballo...</source>
        <translation>Saving the worksheet...</translation>
    </message>
    <message>
        <source>Gardar folla de traballo con respostas</source>
        <translation>Save worksheet with answers</translation>
    </message>
    <message>
        <source>Gardar folla de traballo</source>
        <translation>Save worksheet</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Editar lección...</source>
        <translation>Edit lesson...</translation>
    </message>
    <message>
        <source>Gardar folla de traballo...</source>
        <translation>Save worksheet...</translation>
    </message>
    <message>
        <source>Gardar folla de traballo con respostas...</source>
        <translation>Save worksheet with answers...</translation>
    </message>
</context>
<context>
    <name>TLongSave</name>
    <message>
        <source>xa se está a gardar outro ficheiro</source>
        <translation>another file is being saved already</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TOrbitMarkSample</name>
    <message>
        <source>círculo</source>
        <translation>circle</translation>
    </message>
    <message>
        <source>cadrado</source>
        <translation>square</translation>
    </message>
    <message>
        <source>triángulo</source>
        <translation>triangle</translation>
    </message>
</context>
<context>
    <name>TOrbitReadoutTip</name>
    <message>
        <source>%1º</source>
        <translation>#%1</translation>
    </message>
    <message>
        <source>reiniciado</source>
        <translation>restarted</translation>
    </message>
</context>
<context>
    <name>TPlotActions</name>
    <message>
        <source>Gardando a imaxe...</source>
        <translation>Saving the picture...</translation>
    </message>
    <message>
        <source>Gardando os valores...</source>
        <translation>Saving the values...</translation>
    </message>
</context>
<context>
    <name>TPresentation</name>
    <message>
        <source>Lección</source>
        <translation>Lesson</translation>
    </message>
    <message>
        <source>Explorador</source>
        <translation>Explorer</translation>
    </message>
    <message>
        <source>Separación</source>
        <translation>Separation</translation>
    </message>
    <message>
        <source>Mostrar a explicación da lección</source>
        <translation>Show the lesson's explanation</translation>
    </message>
    <message>
        <source>Mostrar o explorador</source>
        <translation>Show the explorer</translation>
    </message>
    <message>
        <source>Mostrar a separación</source>
        <translation>Show the separation</translation>
    </message>
</context>
<context>
    <name>TSeparationWindow</name>
    <message>
        <source>%1º</source>
        <translation>#%1</translation>
    </message>
    <message>
        <source>comezan no mesmo valor</source>
        <translation>they start at the same value</translation>
    </message>
    <message>
        <source>sen distancia ao comezo</source>
        <translation>no distance at the start</translation>
    </message>
    <message>
        <source>comezan a máis de %1</source>
        <translation>they start more than %1 apart</translation>
    </message>
    <message>
        <source>o reinicio en n = %1 cortou a distancia</source>
        <translation>the restart at n = %1 cut the distance short</translation>
    </message>
    <message>
        <source>a distancia aínda non medrou</source>
        <translation>the distance has not grown yet</translation>
    </message>
    <message>
        <source>só %1 pasos entre 10·|Δ0| e %2</source>
        <translation>only %1 steps between 10·|Δ0| and %2</translation>
    </message>
    <message>
        <source>un paso detrás</source>
        <translation>one step behind</translation>
    </message>
    <message>
        <source>%1 pasos detrás</source>
        <translation>%1 steps behind</translation>
    </message>
    <message>
        <source>no punto fixo inestable %1</source>
        <translation>on the unstable fixed point %1</translation>
    </message>
    <message>
        <source>no ciclo inestable de período %1</source>
        <translation>on the unstable cycle of period %1</translation>
    </message>
    <message>
        <source>λ ≈ %1</source>
        <translation>λ ≈ %1</translation>
    </message>
    <message>
        <source>%1 (separación)</source>
        <translation>%1 (separation)</translation>
    </message>
    <message>
        <source>λ (separación): %1</source>
        <translation>λ (separation): %1</translation>
    </message>
    <message>
        <source>λ = %1 (a longo prazo)</source>
        <translation>λ = %1 (long term)</translation>
    </message>
    <message>
        <source>λ (a longo prazo): a órbita escapa</source>
        <translation>λ (long term): the orbit escapes</translation>
    </message>
    <message>
        <source>λ (a longo prazo): non se pode calcular</source>
        <translation>λ (long term): cannot be computed</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>λ destes %1 pasos: non se pode calcular (%2)</source>
        <translation>λ of these %1 steps: cannot be computed (%2)</translation>
    </message>
    <message>
        <source>λ destes %1 pasos = %2 (%3)</source>
        <translation>λ of these %1 steps = %2 (%3)</translation>
    </message>
    <message>
        <source>no punto fixo inestable %1 desde n = %2</source>
        <translation>on the unstable fixed point %1 from n = %2</translation>
    </message>
    <message>
        <source>no ciclo inestable de período %1 desde n = %2</source>
        <translation>on the unstable cycle of period %1 from n = %2</translation>
    </message>
    <message>
        <source>período %1 desde n = %2</source>
        <translation>period %1 from n = %2</translation>
    </message>
    <message>
        <source>, en fase co %1</source>
        <translation>, in phase with %1</translation>
    </message>
    <message>
        <source>, %1 do %2</source>
        <translation>, %1 %2</translation>
    </message>
    <message>
        <source>caos</source>
        <translation>chaos</translation>
    </message>
    <message>
        <source>escapa en n = %1</source>
        <translation>escapes at n = %1</translation>
    </message>
    <message>
        <source>aínda sen período</source>
        <translation>no period yet</translation>
    </message>
    <message>
        <source> · reiniciado a %1 en n = %2</source>
        <translation> · restarted at %1 at n = %2</translation>
    </message>
    <message>
        <source> · %1 reinicios, o último a %2 en n = %3</source>
        <translation> · %1 restarts, the last one at %2 at n = %3</translation>
    </message>
    <message>
        <source> · 1 reinicio</source>
        <translation> · 1 restart</translation>
    </message>
    <message>
        <source> · %1 reinicios</source>
        <translation> · %1 restarts</translation>
    </message>
    <message>
        <source>%1 e %2 sepáranse en n = %3 e volven ao mesmo ciclo en n = %4.</source>
        <translation>%1 and %2 part at n = %3 and return to the same cycle at n = %4.</translation>
    </message>
    <message>
        <source>n = %1: redondeo</source>
        <translation>n = %1: rounding</translation>
    </message>
    <message>
        <source>%1; mesmo ciclo de período %2, en fase</source>
        <translation>%1; same cycle of period %2, in phase</translation>
    </message>
    <message>
        <source>%1; mesmo ciclo de período %2, noutra fase</source>
        <translation>%1; same cycle of period %2, in another phase</translation>
    </message>
    <message>
        <source>segue a súa sombra</source>
        <translation>follows its shadow</translation>
    </message>
    <message>
        <source>Separación</source>
        <translation>Separation</translation>
    </message>
    <message>
        <source>Acende dúas órbitas para ver a súa distancia.</source>
        <translation>Switch two orbits on to see their distance.</translation>
    </message>
    <message>
        <source>pendente: λ (separación)</source>
        <translation>slope: λ (separation)</translation>
    </message>
    <message>
        <source>○ reinicio</source>
        <translation>○ restart</translation>
    </message>
    <message>
        <source>┈┈ distancia á sombra</source>
        <translation>┈┈ distance to the shadow</translation>
    </message>
    <message>
        <source>Distancia entre as órbitas</source>
        <translation>Distance between the orbits</translation>
    </message>
</context>
<context>
    <name>TSilenceNote</name>
    <message>
        <source>sen son: non hai saída MIDI</source>
        <translation>no sound: there is no MIDI output</translation>
    </message>
    <message>
        <source>sen son: ningunha saída MIDI abriu</source>
        <translation>no sound: no MIDI output opened</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>Folla de traballo</source>
        <translation>Worksheet</translation>
    </message>
    <message>
        <source>Nome: ______________________________    Data: ______________</source>
        <translation>Name: ______________________________    Date: ______________</translation>
    </message>
    <message>
        <source>Configuración</source>
        <translation>Set-up</translation>
    </message>
    <message>
        <source>Gráfica</source>
        <translation>Chart</translation>
    </message>
</context>
</TS>