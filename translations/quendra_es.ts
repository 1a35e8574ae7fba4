<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="gl">
<context>
    <name>BuiltInLessons</name>
    <message>
        <source>Sensibilidade ás condicións iniciais (R = 4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>En R = 4 o mapa logístico é caótico por completo. As dúas órbitas comezan a só 0,0000001 unha da outra: ao principio soan a mesma nota e debúxanse unha enriba da outra (a segunda, discontinua).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A distancia entre elas dobra, de media, en cada paso (o expoñente de Lyapunov é ln 2 ≈ 0,693), así que nuns vinte pasos xa é tan grande coma os propios valores. A liña vertical marca o primeiro paso no que as notas se separan: o paso 18 con estes valores. Dende aí as dúas melodías non se parecen en nada. Iso é a sensibilidade ás condicións iniciais.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Probade a achegar aínda máis os valores iniciais (0,4 e 0,40000001): a separación chega só uns tres pasos máis tarde, porque dez veces máis cerca son só log2(10) ≈ 3,3 dobres.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O valor de partida, 3,83: caos e despois un ciclo de tres</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Con a = 3,83, o valor do programa, o mapa ten un ciclo estable de período 3: 0,156, 0,505 e 0,957, que soan como as notas 52, 60 e 71.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>As tres órbitas comezan moi xuntas, pero antes de atopar o ciclo pasan un tempo en caos: arredor do paso 21 as notas sepáranse e cada órbita vai pola súa conta.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Entre os pasos 100 e 160 cada órbita cae no mesmo ciclo de período 3, pero cada unha nunha fase distinta: ao final soan as tres notas do ciclo á vez, como un acorde que vai rodando. Con &quot;Ver toda a serie&quot; no menú do gráfico vese todo o camiño.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coas dúas primeiras órbitas do programa (0,4 e 0,4000001) as dúas acaban na mesma fase: a fase á que se chega depende, de forma sensible, do valor inicial.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A duplicación do período no explorador</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O explorador mostra o diagrama de bifurcación de R*x*(1-x): para cada valor de R, os valores aos que se achega a órbita.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>En R = 3,2 a órbita alterna entre dous valores (período 2) e óense dúas notas. Premede Adiante! e, mentres soa, levade o control do explorador a 3,5: o período dobra a 4 e óense catro notas. En 3,56 dobra outra vez, a 8.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Os saltos chegan cada vez máis xuntos: en R = 3, 3,449, 3,544, 3,564... A razón entre dous intervalos seguidos achégase a 4,669, a constante de Feigenbaum. Pasado R ≈ 3,5699 comeza o caos: λ, debaixo do diagrama, faise positivo.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A xanela de período 3 e a intermitencia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>En R = 1 + √8 ≈ 3,82843 nace, no medio do caos, un ciclo estable de período 3: no diagrama do explorador vese unha xanela clara con tres ramas.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Xusto debaixo, en R = 3,8284, o ciclo aínda non existe, pero a órbita lémbrao: durante moitos pasos repite case as mesmas tres notas (as fases laminares) e de súpeto escapa nun estoupido caótico, para volver despois ao ritmo de tres. Iso é a intermitencia.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Escoitade canto duran as fases tranquilas. Levade o control a 3,8285 e o ritmo de tres queda para sempre; baixádeo a 3,82 e os estoupidos fanse máis frecuentes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O mapa da tenda e o redondeo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O mapa da tenda con R = 2 dobra os valores menores ca 0,5 e dobra e reflicte os maiores. É caótico: dous valores próximos sepáranse ao dobre en cada paso.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A órbita verdadeira de 0,3 é sinxela: 0,6, 0,8, 0,4, 0,8, 0,4... para sempre. Pero o ordenador non garda 0,3, senón o número binario máis próximo, con 53 cifras binarias, e cada paso da tenda empurra unha cifra fóra. Arredor do paso 50 o cálculo xa non segue a órbita verdadeira, e no paso 55 non queda ningunha cifra: a órbita cae en 0 e queda aí, e as notas paran nun 48 repetido.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>O que se oe ao final non é o mapa, é o redondeo. A sombra de precisión, que repite o cálculo con moitas máis cifras, marca o paso no que o resultado do ordenador deixa de ser crible.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Universalidade: o mapa do seno</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Este é outro mapa cunha soa xiba: x&apos; = (R/4)·sen(πx). A fórmula non se parece á do mapa logístico, pero o diagrama de bifurcación do explorador ten a mesma forma: un punto fixo, a duplicación do período (2, 4, 8...), o caos e as xanelas periódicas, coa de período 3 ben visible.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Só cambian os valores de R nos que ocorre cada cousa. A razón entre dous intervalos de duplicación seguidos achégase á mesma constante de Feigenbaum, 4,669..., ca no mapa logístico: é universal para todos os mapas dunha xiba coma estes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Para comparar, abride despois a lección da duplicación do período: o diagrama do mapa logístico ten a mesma forma, apertada ou estirada.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Lesson</name>
    <message>
        <source>non é unha lección de Quendra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>é demasiado grande para ser unha lección: ocupa máis de %1 bytes (%2 MiB)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>o texto non está en UTF-8, a codificación das leccións</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ten un carácter nulo: non é un ficheiro de texto</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>é dunha versión máis nova (%1) ca esta do programa (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>falta a versión en [lesson] (version = %1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a versión &apos;%1&apos; non é un número enteiro positivo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a fórmula non é válida: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a fórmula está baleira</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; non é un número</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; é demasiado grande para %2: os números van de -%3 a %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; está demasiado preto de 0 para %2: o menor número distinto de 0 é %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; non é un número enteiro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; non cabe en %2, que vai de %3 a %4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; non é yes nin no</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; non é unha letra de parámetro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>o intervalo acaba antes de comezar (from é maior ca to)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>o intervalo está baleiro (from é igual a to)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a liña non é nin [sección] nin clave = valor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sección descoñecida [%1]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>clave descoñecida &apos;%1&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a clave &apos;%1&apos; está repetida</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, liña %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non se puido abrir a lección %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MathEdit</name>
    <message>
        <source>División por cero !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Argumento de TAN no válido !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Raíz de un número negativo !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Argumento de LN negativo!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Argumento de LOG negativo !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>falta cifra !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Falta exponente !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;(&apos; falta !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error de sintaxis !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;)&apos; falta !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;]&apos; falta !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;}&apos; falta !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Identificador  !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>falta exponente !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>falta factor !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>falta sumando !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Número fuera de rango !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Demasiados paréntesis anidados !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Memoria insuficiente !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no es una expresión válida</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>é un cartafol, non un ficheiro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>é unha canalización (FIFO), non un ficheiro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>é un dispositivo, non un ficheiro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>é un socket, non un ficheiro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>non é un ficheiro normal</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RunInputs</name>
    <message>
        <source>&apos;%1&apos; is not a valid floating point value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TChartMenu</name>
    <message>
        <source>Gardar notas como MIDI...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MIDI (*.mid *.midi)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gardando a imaxe...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gardando os valores...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gardando as notas...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gardar notas como MIDI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gardar notas como MIDI: só os primeiros %1 s, non coube máis</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TClassroom</name>
    <message>
        <source>Ver toda a serie</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liñas grosas</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TExplorer</name>
    <message>
        <source>Quendra: explorador</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Atrás</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A fórmula non ten ningún parámetro. Escriba unha letra (%1) no canto dun número, por exemplo «%2» no canto de «%3».</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A fórmula non compila: os diagramas son os da última que compilou.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Límite da precisión: o ordenador non distingue valores máis próximos; non se amplía máis.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A iterada que mostra a teia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paso</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debuxa a escaleira paso a paso (Alt+P)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pasos que se omiten antes da escaleira</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parámetro:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desde:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ata:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Omitir:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>escapa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · x = %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · λ = %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>x = %1 · %2 = %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>non se pode calcular</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>λ = -∞</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>λ ≈ 0 (bifurcación)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>λ = %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>período %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>período %1 (converxe lentamente)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>caos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sen período</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A órbita falla: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>o redondeo levou a órbita a %1 en n = %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>o redondeo levou a órbita a un ciclo de período %1 en n = %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TExportActions</name>
    <message>
        <source>Copiar imaxe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gardar imaxe...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gardar valores...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gardar imaxe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imaxe PNG (*.png);;Imaxe SVG (*.svg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gardar valores</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Valores CSV (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non se puido gardar %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Out of memory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Explorar...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marcar os reinicios</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Separación...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Demostración do caos para a iteración x&apos;=a*x*(1-x). elixa o valor do a -o número-(entre 2 e 4) e 3 valores iniciais x_0 entre 0 e 1. O caos significa que as evolucións dos valores iniciais próximos son totalmente diferentes despois de un  certo tempo (sensibilidade as condicións iniciais). Para comprobar se hai caos, elíxa os valores próximos  Adiante! presenta a secuencia da iteración no cadro e tamén as toca como sons. algúns valores interesantes para o son:  a=3,56 (período 8), a=3,83 (período 3), a=3,828 (intermitencia, apenas debaixo do período 3, caótico), a=4 (&quot;por completo&quot;  caos). Poña tamén unha función calquera e obterá o seu son</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tirnavel. (versión de Quendra para calquera función, Orsevin)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marcar onde se separan as notas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tres voces</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sombra de precisión</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 1º x_0 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 2º x_0 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> 3º x_0 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duración do son (ms): </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Número de Iteracións: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Intervalo do son(semitons): </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adiante!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Para!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Saír</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TLessonExplanation</name>
    <message>
        <source>Lección</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TLessons</name>
    <message>
        <source>Gardando a lección...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non se puido gardar %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non se pode gardar a lección, porque non se podería abrir: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Non se gardou a lección %1, porque non se podería abrir: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leccións</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leccións de Quendra (*.quendra)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abrir lección...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Abrir lección</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gardar lección...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gardar lección</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TLongSave</name>
    <message>
        <source>xa se está a gardar outro ficheiro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TOrbitReadoutTip</name>
    <message>
        <source>%1º</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reiniciado</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TPlotActions</name>
    <message>
        <source>Gardando a imaxe...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gardando os valores...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSeparationWindow</name>
    <message>
        <source>%1º</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>comezan no mesmo valor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sen distancia ao comezo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>comezan a máis de %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>o reinicio en n = %1 cortou a distancia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a distancia aínda non medrou</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>só %1 pasos entre 10·|Δ0| e %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>un paso detrás</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 pasos detrás</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no punto fixo inestable %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no ciclo inestable de período %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>λ ≈ %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (separación)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>λ (separación): %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>λ = %1 (a longo prazo)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>λ (a longo prazo): a órbita escapa</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>λ (a longo prazo): non se pode calcular</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>λ destes %1 pasos: non se pode calcular (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>λ destes %1 pasos = %2 (%3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no punto fixo inestable %1 desde n = %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no ciclo inestable de período %1 desde n = %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>período %1 desde n = %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, en fase co %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, %1 do %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>caos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>escapa en n = %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>aínda sen período</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> · reiniciado a %1 en n = %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> · %1 reinicios, o último a %2 en n = %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> · 1 reinicio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> · %1 reinicios</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 e %2 sepáranse en n = %3 e volven ao mesmo ciclo en n = %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>n = %1: redondeo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1; mesmo ciclo de período %2, en fase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1; mesmo ciclo de período %2, noutra fase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>segue a súa sombra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Separación</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acende dúas órbitas para ver a súa distancia.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pendente: λ (separación)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>○ reinicio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>┈┈ distancia á sombra</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSilenceNote</name>
    <message>
        <source>sen son: non hai saída MIDI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sen son: ningunha saída MIDI abriu</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
