<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="gl">
<context>
    <name>BuiltInLessons</name>
    <message>
        <source>Sensibilidade ás condicións iniciais (R = 4)</source>
        <translation>Sensibilidad a las condiciones iniciales (R = 4)</translation>
    </message>
    <message>
        <source>En R = 4 o mapa logístico é caótico por completo. As dúas órbitas comezan a só 0,0000001 unha da outra: ao principio soan a mesma nota e debúxanse unha enriba da outra (a segunda, discontinua).</source>
        <translation>En R = 4 el mapa logístico es caótico por completo. Las dos órbitas empiezan a solo 0,0000001 una de otra: al principio suenan con la misma nota y se dibujan una encima de la otra (la segunda, discontinua).</translation>
    </message>
    <message>
        <source>A distancia entre elas dobra, de media, en cada paso (o expoñente de Lyapunov é ln 2 ≈ 0,693), así que nuns vinte pasos xa é tan grande coma os propios valores. A liña vertical marca o primeiro paso no que as notas se separan: o paso 18 con estes valores. Dende aí as dúas melodías non se parecen en nada. Iso é a sensibilidade ás condicións iniciais.</source>
        <translation>La distancia entre ellas se duplica, de media, en cada paso (el exponente de Lyapunov es ln 2 ≈ 0,693), así que en unos veinte pasos ya es tan grande como los propios valores. La línea vertical marca el primer paso en el que las notas se separan: el paso 18 con estos valores. Desde ahí las dos melodías no se parecen en nada. Eso es la sensibilidad a las condiciones iniciales.</translation>
    </message>
    <message>
        <source>Probade a achegar aínda máis os valores iniciais (0,4 e 0,40000001): a separación chega só uns tres pasos máis tarde, porque dez veces máis cerca son só log2(10) ≈ 3,3 dobres.</source>
        <translation>Probad a acercar aún más los valores iniciales (0,4 y 0,40000001): la separación llega solo unos tres pasos más tarde, porque diez veces más cerca son solo log2(10) ≈ 3,3 duplicaciones.</translation>
    </message>
    <message>
        <source>As tres órbitas comezan moi xuntas, pero antes de atopar o ciclo pasan un tempo en caos: arredor do paso 21 as notas sepáranse e cada órbita vai pola súa conta.</source>
        <translation>Las tres órbitas empiezan muy juntas, pero antes de encontrar el ciclo pasan un tiempo en caos: hacia el paso 21 las notas se separan y cada órbita va por su cuenta.</translation>
    </message>
    <message>
        <source>Entre os pasos 100 e 160 cada órbita cae no mesmo ciclo de período 3, pero cada unha nunha fase distinta: ao final soan as tres notas do ciclo á vez, como un acorde que vai rodando. Con "Ver toda a serie" no menú do gráfico vese todo o camiño.</source>
        <translation>Entre los pasos 100 y 160 cada órbita cae en el mismo ciclo de período 3, pero cada una en una fase distinta: al final suenan las tres notas del ciclo a la vez, como un acorde que va rodando. Con "Ver toda la serie" en el menú del gráfico se ve todo el camino.</translation>
    </message>
    <message>
        <source>Coas dúas primeiras órbitas do programa (0,4 e 0,4000001) as dúas acaban na mesma fase: a fase á que se chega depende, de forma sensible, do valor inicial.</source>
        <translation>Con las dos primeras órbitas del programa (0,4 y 0,4000001) las dos acaban en la misma fase: la fase a la que se llega depende, de forma sensible, del valor inicial.</translation>
    </message>
    <message>
        <source>A duplicación do período no explorador</source>
        <translation>La duplicación del período en el explorador</translation>
    </message>
    <message>
        <source>En R = 3,2 a órbita alterna entre dous valores (período 2) e óense dúas notas. Premede Adiante! e, mentres soa, levade o control do explorador a 3,5: o período dobra a 4 e óense catro notas. En 3,56 dobra outra vez, a 8.</source>
        <translation>En R = 3,2 la órbita alterna entre dos valores (período 2) y se oyen dos notas. Pulsad ¡Adelante! y, mientras suena, llevad el control del explorador a 3,5: el período se duplica a 4 y se oyen cuatro notas. En 3,56 se duplica otra vez, a 8.</translation>
    </message>
    <message>
        <source>A xanela de período 3 e a intermitencia</source>
        <translation>La ventana de período 3 y la intermitencia</translation>
    </message>
    <message>
        <source>En R = 1 + √8 ≈ 3,82843 nace, no medio do caos, un ciclo estable de período 3: no diagrama do explorador vese unha xanela clara con tres ramas.</source>
        <translation>En R = 1 + √8 ≈ 3,82843 nace, en medio del caos, un ciclo estable de período 3: en el diagrama del explorador se ve una ventana clara con tres ramas.</translation>
    </message>
    <message>
        <source>Xusto debaixo, en R = 3,8284, o ciclo aínda non existe, pero a órbita lémbrao: durante moitos pasos repite case as mesmas tres notas (as fases laminares) e de súpeto escapa nun estoupido caótico, para volver despois ao ritmo de tres. Iso é a intermitencia.</source>
        <translation>Justo debajo, en R = 3,8284, el ciclo aún no existe, pero la órbita lo recuerda: durante muchos pasos repite casi las mismas tres notas (las fases laminares) y de repente escapa en un estallido caótico, para volver después al ritmo de tres. Eso es la intermitencia.</translation>
    </message>
    <message>
        <source>Escoitade canto duran as fases tranquilas. Levade o control a 3,8285 e o ritmo de tres queda para sempre; baixádeo a 3,82 e os estoupidos fanse máis frecuentes.</source>
        <translation>Escuchad cuánto duran las fases tranquilas. Llevad el control a 3,8285 y el ritmo de tres se queda para siempre; bajadlo a 3,82 y los estallidos se hacen más frecuentes.</translation>
    </message>
    <message>
        <source>O mapa da tenda e o redondeo</source>
        <translation>El mapa de la tienda y el redondeo</translation>
    </message>
    <message>
        <source>O mapa da tenda con R = 2 dobra os valores menores ca 0,5 e dobra e reflicte os maiores. É caótico: dous valores próximos sepáranse ao dobre en cada paso.</source>
        <translation>El mapa de la tienda con R = 2 duplica los valores menores que 0,5 y duplica y refleja los mayores. Es caótico: dos valores próximos se separan al doble en cada paso.</translation>
    </message>
    <message>
        <source>O que se oe ao final non é o mapa, é o redondeo. A sombra de precisión, que repite o cálculo con moitas máis cifras, marca o paso no que o resultado do ordenador deixa de ser crible.</source>
        <translation>Lo que se oye al final no es el mapa, es el redondeo. La sombra de precisión, que repite el cálculo con muchas más cifras, marca el paso en el que el resultado del ordenador deja de ser creíble.</translation>
    </message>
    <message>
        <source>Universalidade: o mapa do seno</source>
        <translation>Universalidad: el mapa del seno</translation>
    </message>
    <message>
        <source>Este é outro mapa cunha soa xiba: x' = (R/4)·sen(πx). A fórmula non se parece á do mapa logístico, pero o diagrama de bifurcación do explorador ten a mesma forma: un punto fixo, a duplicación do período (2, 4, 8...), o caos e as xanelas periódicas, coa de período 3 ben visible.</source>
        <translation>Este es otro mapa con una sola joroba: x' = (R/4)·sen(πx). La fórmula no se parece a la del mapa logístico, pero el diagrama de bifurcación del explorador tiene la misma forma: un punto fijo, la duplicación del período (2, 4, 8...), el caos y las ventanas periódicas, con la de período 3 bien visible.</translation>
    </message>
    <message>
        <source>Só cambian os valores de R nos que ocorre cada cousa. A razón entre dous intervalos de duplicación seguidos achégase á mesma constante de Feigenbaum, 4,669..., ca no mapa logístico: é universal para todos os mapas dunha xiba coma estes.</source>
        <translation>Solo cambian los valores de R en los que ocurre cada cosa. La razón entre dos intervalos de duplicación seguidos se acerca a la misma constante de Feigenbaum, 4,669..., que en el mapa logístico: es universal para todos los mapas de una joroba como estos.</translation>
    </message>
    <message>
        <source>Para comparar, abride despois a lección da duplicación do período: o diagrama do mapa logístico ten a mesma forma, apertada ou estirada.</source>
        <translation>Para comparar, abrid después la lección de la duplicación del período: el diagrama del mapa logístico tiene la misma forma, apretada o estirada.</translation>
    </message>
    <message>
        <source>En que paso se separan as notas das dúas órbitas? Como se ve no gráfico?</source>
        <translation>¿En qué paso se separan las notas de las dos órbitas? ¿Cómo se ve en el gráfico?</translation>
    </message>
    <message>
        <source>No paso 18: a liña vertical márcao, e desde aí as dúas liñas e as dúas melodías van cada unha pola súa conta.</source>
        <translation>En el paso 18: la línea vertical lo marca, y desde ahí las dos líneas y las dos melodías van cada una por su cuenta.</translation>
    </message>
    <message>
        <source>Se as órbitas comezasen dez veces máis preto (0,4 e 0,40000001), cantos pasos máis tardarían en separarse? Por que?</source>
        <translation>Si las órbitas empezasen diez veces más cerca (0,4 y 0,40000001), ¿cuántos pasos más tardarían en separarse? ¿Por qué?</translation>
    </message>
    <message>
        <source>Uns tres pasos máis: a distancia dobra, de media, en cada paso, e dez veces son log2(10) ≈ 3,3 dobres.</source>
        <translation>Unos tres pasos más: la distancia se duplica, de media, en cada paso, y diez veces son log2(10) ≈ 3,3 duplicaciones.</translation>
    </message>
    <message>
        <source>Que quere dicir que o expoñente de Lyapunov sexa ln 2 ≈ 0,693?</source>
        <translation>¿Qué quiere decir que el exponente de Lyapunov sea ln 2 ≈ 0,693?</translation>
    </message>
    <message>
        <source>Que, de media, a distancia entre dúas órbitas próximas multiplícase por e^0,693 = 2 en cada paso.</source>
        <translation>Que, de media, la distancia entre dos órbitas próximas se multiplica por e^0,693 = 2 en cada paso.</translation>
    </message>
    <message>
        <source>O mapa con a = 3,83: caos e despois un ciclo de tres</source>
        <translation>El mapa con a = 3,83: caos y después un ciclo de tres</translation>
    </message>
    <message>
        <source>Con a = 3,83, o valor do programa, o mapa ten un ciclo estable de período 3: 0,156; 0,505 e 0,957, que soan como as notas 52, 60 e 71.</source>
        <translation>Con a = 3,83, el valor del programa, el mapa tiene un ciclo estable de período 3: 0,156; 0,505 y 0,957, que suenan como las notas 52, 60 y 71.</translation>
    </message>
    <message>
        <source>Arredor de que paso se separan as notas das órbitas?</source>
        <translation>¿Hacia qué paso se separan las notas de las órbitas?</translation>
    </message>
    <message>
        <source>Arredor do paso 21: a liña vertical marca o primeiro paso no que dúas notas difiren.</source>
        <translation>Hacia el paso 21: la línea vertical marca el primer paso en el que dos notas difieren.</translation>
    </message>
    <message>
        <source>Que notas soan ao final? Por que soan á vez e non unha despois doutra?</source>
        <translation>¿Qué notas suenan al final? ¿Por qué suenan a la vez y no una después de otra?</translation>
    </message>
    <message>
        <source>As notas 52, 60 e 71, as do ciclo de período 3 (0,156; 0,505 e 0,957). Cada órbita caeu no ciclo nunha fase distinta, así que en cada paso cada unha toca outra nota do ciclo.</source>
        <translation>Las notas 52, 60 y 71, las del ciclo de período 3 (0,156; 0,505 y 0,957). Cada órbita cayó en el ciclo en una fase distinta, así que en cada paso cada una toca otra nota del ciclo.</translation>
    </message>
    <message>
        <source>Coas dúas primeiras órbitas do programa (0,4 e 0,4000001), en que fase acaba cada unha?</source>
        <translation>Con las dos primeras órbitas del programa (0,4 y 0,4000001), ¿en qué fase acaba cada una?</translation>
    </message>
    <message>
        <source>Na mesma fase: a fase á que se chega depende, de forma sensible, do valor inicial.</source>
        <translation>En la misma fase: la fase a la que se llega depende, de forma sensible, del valor inicial.</translation>
    </message>
    <message>
        <source>O explorador mostra o diagrama de bifurcación de `R*x*(1-x)`: para cada valor de R, os valores aos que se achega a órbita.</source>
        <translation>El explorador muestra el diagrama de bifurcación de `R*x*(1-x)`: para cada valor de R, los valores a los que se acerca la órbita.</translation>
    </message>
    <message>
        <source>Os saltos chegan cada vez máis xuntos: en R = 3; 3,449; 3,544; 3,564... A razón entre dous intervalos seguidos achégase a 4,669, a constante de Feigenbaum. Pasado R ≈ 3,5699 comeza o caos: λ, debaixo do diagrama, faise positivo.</source>
        <translation>Los saltos llegan cada vez más juntos: en R = 3; 3,449; 3,544; 3,564... La razón entre dos intervalos seguidos se acerca a 4,669, la constante de Feigenbaum. Pasado R ≈ 3,5699 empieza el caos: λ, debajo del diagrama, se hace positivo.</translation>
    </message>
    <message>
        <source>Cantas notas distintas se oen en R = 3,2? E en 3,5? E en 3,56?</source>
        <translation>¿Cuántas notas distintas se oyen en R = 3,2? ¿Y en 3,5? ¿Y en 3,56?</translation>
    </message>
    <message>
        <source>Dúas (período 2); catro (período 4); oito (período 8).</source>
        <translation>Dos (período 2); cuatro (período 4); ocho (período 8).</translation>
    </message>
    <message>
        <source>Os intervalos entre duplicacións (de 3 a 3,449; de 3,449 a 3,544; de 3,544 a 3,564) fanse cada vez máis curtos. En que proporción?</source>
        <translation>Los intervalos entre duplicaciones (de 3 a 3,449; de 3,449 a 3,544; de 3,544 a 3,564) se hacen cada vez más cortos. ¿En qué proporción?</translation>
    </message>
    <message>
        <source>Cada un é unhas 4,7 veces máis curto có anterior (0,449 / 0,095 ≈ 4,7; 0,095 / 0,020 ≈ 4,7): a razón achégase a 4,669, a constante de Feigenbaum.</source>
        <translation>Cada uno es unas 4,7 veces más corto que el anterior (0,449 / 0,095 ≈ 4,7; 0,095 / 0,020 ≈ 4,7): la razón se acerca a 4,669, la constante de Feigenbaum.</translation>
    </message>
    <message>
        <source>Que signo ten λ onde o diagrama se volve caótico?</source>
        <translation>¿Qué signo tiene λ donde el diagrama se vuelve caótico?</translation>
    </message>
    <message>
        <source>Positivo: pasado R ≈ 3,5699, λ faise maior ca 0 e o diagrama énchese de puntos.</source>
        <translation>Positivo: pasado R ≈ 3,5699, λ se hace mayor que 0 y el diagrama se llena de puntos.</translation>
    </message>
    <message>
        <source>Que se oe en R = 3,8284?</source>
        <translation>¿Qué se oye en R = 3,8284?</translation>
    </message>
    <message>
        <source>Longas series de case as mesmas tres notas (as fases laminares) cortadas de súpeto por estoupidos caóticos.</source>
        <translation>Largas series de casi las mismas tres notas (las fases laminares) cortadas de repente por estallidos caóticos.</translation>
    </message>
    <message>
        <source>Que pasa se levades o control a 3,8285? E a 3,82?</source>
        <translation>¿Qué pasa si lleváis el control a 3,8285? ¿Y a 3,82?</translation>
    </message>
    <message>
        <source>En 3,8285 xa hai un ciclo estable de período 3 e o ritmo de tres queda para sempre; en 3,82 os estoupidos fanse máis frecuentes.</source>
        <translation>En 3,8285 ya hay un ciclo estable de período 3 y el ritmo de tres se queda para siempre; en 3,82 los estallidos se hacen más frecuentes.</translation>
    </message>
    <message>
        <source>En que valor de R nace o ciclo de período 3?</source>
        <translation>¿En qué valor de R nace el ciclo de período 3?</translation>
    </message>
    <message>
        <source>En R = 1 + √8 ≈ 3,82843.</source>
        <translation>En R = 1 + √8 ≈ 3,82843.</translation>
    </message>
    <message>
        <source>A órbita verdadeira de 0,3 é sinxela: 0,6; 0,8; 0,4; 0,8; 0,4... para sempre. Pero o ordenador non garda 0,3, senón o número binario máis próximo, con 53 cifras binarias, e cada paso da tenda empurra unha cifra fóra. Arredor do paso 50 o cálculo xa non segue a órbita verdadeira, e no paso 55 non queda ningunha cifra: a órbita cae en 0 e queda aí, e as notas paran nun 48 repetido.</source>
        <translation>La órbita verdadera de 0,3 es sencilla: 0,6; 0,8; 0,4; 0,8; 0,4... para siempre. Pero el ordenador no guarda 0,3, sino el número binario más próximo, con 53 cifras binarias, y cada paso de la tienda empuja una cifra fuera. Hacia el paso 50 el cálculo ya no sigue la órbita verdadera, y en el paso 55 no queda ninguna cifra: la órbita cae en 0 y se queda ahí, y las notas se detienen en un 48 repetido.</translation>
    </message>
    <message>
        <source>Onde está a órbita calculada despois do paso 55? E a verdadeira?</source>
        <translation>¿Dónde está la órbita calculada después del paso 55? ¿Y la verdadera?</translation>
    </message>
    <message>
        <source>A calculada cae en 0 e queda aí (as notas paran nun 48 repetido); a verdadeira segue 0,8; 0,4; 0,8; 0,4... para sempre.</source>
        <translation>La calculada cae en 0 y se queda ahí (las notas se detienen en un 48 repetido); la verdadera sigue 0,8; 0,4; 0,8; 0,4... para siempre.</translation>
    </message>
    <message>
        <source>Por que perde o ordenador a órbita verdadeira?</source>
        <translation>¿Por qué pierde el ordenador la órbita verdadera?</translation>
    </message>
    <message>
        <source>Garda 0,3 como o número binario máis próximo, con 53 cifras binarias, e cada paso da tenda empurra unha cifra fóra: ao cabo duns 55 pasos non queda ningunha.</source>
        <translation>Guarda 0,3 como el número binario más próximo, con 53 cifras binarias, y cada paso de la tienda empuja una cifra fuera: al cabo de unos 55 pasos no queda ninguna.</translation>
    </message>
    <message>
        <source>Que ten en común o diagrama de bifurcación deste mapa co do mapa logístico?</source>
        <translation>¿Qué tiene en común el diagrama de bifurcación de este mapa con el del mapa logístico?</translation>
    </message>
    <message>
        <source>A forma: un punto fixo, a duplicación do período (2, 4, 8...), o caos e as xanelas periódicas, coa de período 3 ben visible.</source>
        <translation>La forma: un punto fijo, la duplicación del período (2, 4, 8...), el caos y las ventanas periódicas, con la de período 3 bien visible.</translation>
    </message>
    <message>
        <source>Que cambia dun mapa ao outro, e que non cambia?</source>
        <translation>¿Qué cambia de un mapa al otro, y qué no cambia?</translation>
    </message>
    <message>
        <source>Cambian os valores de R nos que ocorre cada cousa; non cambia a razón entre dous intervalos de duplicación seguidos, que se achega a 4,669, a constante de Feigenbaum.</source>
        <translation>Cambian los valores de R en los que ocurre cada cosa; no cambia la razón entre dos intervalos de duplicación seguidos, que se acerca a 4,669, la constante de Feigenbaum.</translation>
    </message>
</context>
<context>
    <name>Lesson</name>
    <message>
        <source>non é unha lección de Quendra</source>
        <translation>no es una lección de Quendra</translation>
    </message>
    <message>
        <source>é demasiado grande para ser unha lección: ocupa máis de %1 bytes (%2 MiB)</source>
        <translation>es demasiado grande para ser una lección: ocupa más de %1 bytes (%2 MiB)</translation>
    </message>
    <message>
        <source>o texto non está en UTF-8, a codificación das leccións</source>
        <translation>el texto no está en UTF-8, la codificación de las lecciones</translation>
    </message>
    <message>
        <source>ten un carácter nulo: non é un ficheiro de texto</source>
        <translation>tiene un carácter nulo: no es un archivo de texto</translation>
    </message>
    <message>
        <source>é dunha versión máis nova (%1) ca esta do programa (%2)</source>
        <translation>es de una versión más nueva (%1) que la de este programa (%2)</translation>
    </message>
    <message>
        <source>falta a versión en [lesson] (version = %1)</source>
        <translation>falta la versión en [lesson] (version = %1)</translation>
    </message>
    <message>
        <source>a versión '%1' non é un número enteiro positivo</source>
        <translation>la versión '%1' no es un número entero positivo</translation>
    </message>
    <message>
        <source>a fórmula non é válida: %1</source>
        <translation>la fórmula no es válida: %1</translation>
    </message>
    <message>
        <source>a fórmula está baleira</source>
        <translation>la fórmula está vacía</translation>
    </message>
    <message>
        <source>'%1' non é un número</source>
        <translation>'%1' no es un número</translation>
    </message>
    <message>
        <source>'%1' é demasiado grande para %2: os números van de -%3 a %3</source>
        <translation>'%1' es demasiado grande para %2: los números van de -%3 a %3</translation>
    </message>
    <message>
        <source>'%1' está demasiado preto de 0 para %2: o menor número distinto de 0 é %3</source>
        <translation>'%1' está demasiado cerca de 0 para %2: el menor número distinto de 0 es %3</translation>
    </message>
    <message>
        <source>'%1' non é un número enteiro</source>
        <translation>'%1' no es un número entero</translation>
    </message>
    <message>
        <source>'%1' non cabe en %2, que vai de %3 a %4</source>
        <translation>'%1' no cabe en %2, que va de %3 a %4</translation>
    </message>
    <message>
        <source>'%1' non é yes nin no</source>
        <translation>'%1' no es ni yes ni no</translation>
    </message>
    <message>
        <source>'%1' non é unha letra de parámetro</source>
        <translation>'%1' no es una letra de parámetro</translation>
    </message>
    <message>
        <source>o intervalo acaba antes de comezar (from é maior ca to)</source>
        <translation>el intervalo acaba antes de empezar (from es mayor que to)</translation>
    </message>
    <message>
        <source>o intervalo está baleiro (from é igual a to)</source>
        <translation>el intervalo está vacío (from es igual a to)</translation>
    </message>
    <message>
        <source>a liña non é nin [sección] nin clave = valor</source>
        <translation>la línea no es ni [sección] ni clave = valor</translation>
    </message>
    <message>
        <source>sección descoñecida [%1]</source>
        <translation>sección desconocida [%1]</translation>
    </message>
    <message>
        <source>clave descoñecida '%1'</source>
        <translation>clave desconocida '%1'</translation>
    </message>
    <message>
        <source>a clave '%1' está repetida</source>
        <translation>la clave '%1' está repetida</translation>
    </message>
    <message>
        <source>%1, liña %2</source>
        <translation>%1, línea %2</translation>
    </message>
    <message>
        <source>Non se puido abrir a lección %1: %2</source>
        <translation>No se pudo abrir la lección %1: %2</translation>
    </message>
    <message>
        <source>a sección [%1] está repetida</source>
        <translation>la sección [%1] está repetida</translation>
    </message>
    <message>
        <source>hai unha resposta ([answer]) antes de ningunha pregunta ([question])</source>
        <translation>hay una respuesta ([answer]) antes de ninguna pregunta ([question])</translation>
    </message>
    <message>
        <source>ten máis de %1 preguntas</source>
        <translation>tiene más de %1 preguntas</translation>
    </message>
    <message>
        <source>o texto de [%1] é demasiado longo: pasa de %2 bytes</source>
        <translation>el texto de [%1] es demasiado largo: pasa de %2 bytes</translation>
    </message>
    <message>
        <source>Preguntas</source>
        <translation>Preguntas</translation>
    </message>
    <message>
        <source>Resposta:</source>
        <translation>Respuesta:</translation>
    </message>
    <message>
        <source>Notas do profesor</source>
        <translation>Notas del profesor</translation>
    </message>
    <message>
        <source>%1º x₀ = %2</source>
        <translation>%1º x₀ = %2</translation>
    </message>
    <message>
        <source>%1 pasos</source>
        <translation>%1 pasos</translation>
    </message>
    <message>
        <source>notas de %1 ms en %2 semitons</source>
        <translation>notas de %1 ms en %2 semitonos</translation>
    </message>
    <message>
        <source>explorador: %1 de %2 a %3, en %4</source>
        <translation>explorador: %1 de %2 a %3, en %4</translation>
    </message>
</context>
<context>
    <name>MathEdit</name>
    <message>
        <source>División por cero !</source>
        <translation>¡División por cero!</translation>
    </message>
    <message>
        <source>Argumento de TAN no válido !</source>
        <translation>¡Argumento de TAN no válido!</translation>
    </message>
    <message>
        <source>Raíz de un número negativo !</source>
        <translation>¡Raíz de un número negativo!</translation>
    </message>
    <message>
        <source>Argumento de LN negativo!</source>
        <translation>¡Argumento de LN negativo!</translation>
    </message>
    <message>
        <source>Argumento de LOG negativo !</source>
        <translation>¡Argumento de LOG negativo!</translation>
    </message>
    <message>
        <source>falta cifra !</source>
        <translation>¡falta una cifra!</translation>
    </message>
    <message>
        <source>Falta exponente !</source>
        <translation>¡Falta el exponente!</translation>
    </message>
    <message>
        <source>'(' falta !</source>
        <translation>¡Falta '('!</translation>
    </message>
    <message>
        <source>Error de sintaxis !</source>
        <translation>¡Error de sintaxis!</translation>
    </message>
    <message>
        <source>')' falta !</source>
        <translation>¡Falta ')'!</translation>
    </message>
    <message>
        <source>']' falta !</source>
        <translation>¡Falta ']'!</translation>
    </message>
    <message>
        <source>'}' falta !</source>
        <translation>¡Falta '}'!</translation>
    </message>
    <message>
        <source>Identificador  !</source>
        <translation>¡Identificador desconocido!</translation>
    </message>
    <message>
        <source>falta exponente !</source>
        <translation>¡falta el exponente!</translation>
    </message>
    <message>
        <source>falta factor !</source>
        <translation>¡falta un factor!</translation>
    </message>
    <message>
        <source>falta sumando !</source>
        <translation>¡falta un sumando!</translation>
    </message>
    <message>
        <source>Número fuera de rango !</source>
        <translation>¡Número fuera de rango!</translation>
    </message>
    <message>
        <source>Demasiados paréntesis anidados !</source>
        <translation>¡Demasiados paréntesis anidados!</translation>
    </message>
    <message>
        <source>Memoria insuficiente !</source>
        <translation>¡Memoria insuficiente!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>no es una expresión válida</source>
        <translation>no es una expresión válida</translation>
    </message>
</context>
<context>
    <name>Orbit</name>
    <message>
        <source>a órbita escapou ao infinito</source>
        <translation>la órbita escapó al infinito</translation>
    </message>
    <message>
        <source>fallo de coma flotante (operación non válida, división por cero ou desbordamento)</source>
        <translation>fallo de coma flotante (operación no válida, división por cero o desbordamiento)</translation>
    </message>
    <message>
        <source>f&apos;(x) non é un número finito</source>
        <translation>f&apos;(x) no es un número finito</translation>
    </message>
    <message>
        <source>non hai pasos que promediar</source>
        <translation>no hay pasos que promediar</translation>
    </message>
    <message>
        <source>Invalid floating point operation</source>
        <translation>Operación de coma flotante no válida</translation>
    </message>
</context>
<context>
    <name>RegularFile</name>
    <message>
        <source>é un cartafol, non un ficheiro</source>
        <translation>es una carpeta, no un archivo</translation>
    </message>
    <message>
        <source>é unha canalización (FIFO), non un ficheiro</source>
        <translation>es una tubería (FIFO), no un archivo</translation>
    </message>
    <message>
        <source>é un dispositivo, non un ficheiro</source>
        <translation>es un dispositivo, no un archivo</translation>
    </message>
    <message>
        <source>é un socket, non un ficheiro</source>
        <translation>es un socket, no un archivo</translation>
    </message>
    <message>
        <source>non é un ficheiro normal</source>
        <translation>no es un archivo normal</translation>
    </message>
</context>
<context>
    <name>RunInputs</name>
    <message>
        <source>'%1' is not a valid floating point value</source>
        <translation>'%1' no es un valor de coma flotante válido</translation>
    </message>
    <message>
        <source>'%1' is not a valid integer value</source>
        <translation>'%1' no es un valor entero válido</translation>
    </message>
</context>
<context>
    <name>TChartDescription</name>
    <message>
        <source>1 órbita</source>
        <translation>1 órbita</translation>
    </message>
    <message>
        <source>%1 órbitas</source>
        <translation>%1 órbitas</translation>
    </message>
    <message>
        <source>%1, paso %2 de %3</source>
        <translation>%1, paso %2 de %3</translation>
    </message>
    <message>
        <source>; últimos valores %1</source>
        <translation>; últimos valores %1</translation>
    </message>
    <message>
        <source>Aínda sen órbitas: Adiante! debúxaas.</source>
        <translation>Aún sin órbitas: ¡Adelante! las dibuja.</translation>
    </message>
</context>
<context>
    <name>TChartMenu</name>
    <message>
        <source>Gardar notas como MIDI...</source>
        <translation>Guardar notas como MIDI...</translation>
    </message>
    <message>
        <source>MIDI (*.mid *.midi)</source>
        <translation>MIDI (*.mid *.midi)</translation>
    </message>
    <message>
        <source>Gardando a imaxe...</source>
        <translation>Guardando la imagen...</translation>
    </message>
    <message>
        <source>Gardando os valores...</source>
        <translation>Guardando los valores...</translation>
    </message>
    <message>
        <source>Gardando as notas...</source>
        <translation>Guardando las notas...</translation>
    </message>
    <message>
        <source>Gardar notas como MIDI</source>
        <translation>Guardar notas como MIDI</translation>
    </message>
    <message>
        <source>Gardar notas como MIDI: só os primeiros %1 s, non coube máis</source>
        <translation>Guardar notas como MIDI: solo los primeros %1 s, no cupo más</translation>
    </message>
</context>
<context>
    <name>TClassroom</name>
    <message>
        <source>Ver toda a serie</source>
        <translation>Ver toda la serie</translation>
    </message>
    <message>
        <source>Liñas grosas</source>
        <translation>Líneas gruesas</translation>
    </message>
</context>
<context>
    <name>TExplorer</name>
    <message>
        <source>Quendra: explorador</source>
        <translation>Quendra: explorador</translation>
    </message>
    <message>
        <source>Atrás</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>A fórmula non ten ningún parámetro. Escriba unha letra (%1) no canto dun número, por exemplo «%2» no canto de «%3».</source>
        <translation>La fórmula no tiene ningún parámetro. Escriba una letra (%1) en lugar de un número, por ejemplo «%2» en lugar de «%3».</translation>
    </message>
    <message>
        <source>A fórmula non compila: os diagramas son os da última que compilou.</source>
        <translation>La fórmula no compila: los diagramas son los de la última que compiló.</translation>
    </message>
    <message>
        <source>Límite da precisión: o ordenador non distingue valores máis próximos; non se amplía máis.</source>
        <translation>Límite de la precisión: el ordenador no distingue valores más próximos; no se amplía más.</translation>
    </message>
    <message>
        <source>A iterada que mostra a teia</source>
        <translation>La iterada que muestra la telaraña</translation>
    </message>
    <message>
        <source>Paso</source>
        <translation>Paso</translation>
    </message>
    <message>
        <source>Debuxa a escaleira paso a paso (Alt+P)</source>
        <translation>Dibuja la escalera paso a paso (Alt+P)</translation>
    </message>
    <message>
        <source>Pasos que se omiten antes da escaleira</source>
        <translation>Pasos que se omiten antes de la escalera</translation>
    </message>
    <message>
        <source>Parámetro:</source>
        <translation>Parámetro:</translation>
    </message>
    <message>
        <source>Desde:</source>
        <translation>Desde:</translation>
    </message>
    <message>
        <source>ata:</source>
        <translation>hasta:</translation>
    </message>
    <message>
        <source>Omitir:</source>
        <translation>Omitir:</translation>
    </message>
    <message>
        <source>escapa</source>
        <translation>escapa</translation>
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
        <translation>no se puede calcular</translation>
    </message>
    <message>
        <source>λ = -∞</source>
        <translation>λ = -∞</translation>
    </message>
    <message>
        <source>λ ≈ 0 (bifurcación)</source>
        <translation>λ ≈ 0 (bifurcación)</translation>
    </message>
    <message>
        <source>λ = %1</source>
        <translation>λ = %1</translation>
    </message>
    <message>
        <source>período %1</source>
        <translation>período %1</translation>
    </message>
    <message>
        <source>período %1 (converxe lentamente)</source>
        <translation>período %1 (converge lentamente)</translation>
    </message>
    <message>
        <source>caos</source>
        <translation>caos</translation>
    </message>
    <message>
        <source>sen período</source>
        <translation>sin período</translation>
    </message>
    <message>
        <source>A órbita falla: %1</source>
        <translation>La órbita falla: %1</translation>
    </message>
    <message>
        <source>o redondeo levou a órbita a %1 en n = %2</source>
        <translation>el redondeo llevó la órbita a %1 en n = %2</translation>
    </message>
    <message>
        <source>o redondeo levou a órbita a un ciclo de período %1 en n = %2</source>
        <translation>el redondeo llevó la órbita a un ciclo de período %1 en n = %2</translation>
    </message>
    <message>
        <source>%1 · %2</source>
        <translation>%1 · %2</translation>
    </message>
    <message>
        <source>Parámetro</source>
        <translation>Parámetro</translation>
    </message>
    <message>
        <source>Valor do parámetro</source>
        <translation>Valor del parámetro</translation>
    </message>
    <message>
        <source>Desde</source>
        <translation>Desde</translation>
    </message>
    <message>
        <source>Comezo do intervalo do parámetro</source>
        <translation>Comienzo del intervalo del parámetro</translation>
    </message>
    <message>
        <source>ata</source>
        <translation>hasta</translation>
    </message>
    <message>
        <source>Fin do intervalo do parámetro</source>
        <translation>Fin del intervalo del parámetro</translation>
    </message>
    <message>
        <source>Diagrama de bifurcación</source>
        <translation>Diagrama de bifurcación</translation>
    </message>
    <message>
        <source>Expoñente de Lyapunov</source>
        <translation>Exponente de Lyapunov</translation>
    </message>
    <message>
        <source>Diagrama de teia</source>
        <translation>Diagrama de telaraña</translation>
    </message>
    <message>
        <source>Omitir</source>
        <translation>Omitir</translation>
    </message>
</context>
<context>
    <name>TExportActions</name>
    <message>
        <source>Copiar imaxe</source>
        <translation>Copiar imagen</translation>
    </message>
    <message>
        <source>Gardar imaxe...</source>
        <translation>Guardar imagen...</translation>
    </message>
    <message>
        <source>Gardar valores...</source>
        <translation>Guardar valores...</translation>
    </message>
    <message>
        <source>Gardar imaxe</source>
        <translation>Guardar imagen</translation>
    </message>
    <message>
        <source>Imaxe PNG (*.png);;Imaxe SVG (*.svg)</source>
        <translation>Imagen PNG (*.png);;Imagen SVG (*.svg)</translation>
    </message>
    <message>
        <source>Gardar valores</source>
        <translation>Guardar valores</translation>
    </message>
    <message>
        <source>Valores CSV (*.csv)</source>
        <translation>Valores CSV (*.csv)</translation>
    </message>
    <message>
        <source>Non se puido gardar %1: %2</source>
        <translation>No se pudo guardar %1: %2</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Out of memory</source>
        <translation>Memoria insuficiente</translation>
    </message>
    <message>
        <source>Explorar...</source>
        <translation>Explorar...</translation>
    </message>
    <message>
        <source>Marcar os reinicios</source>
        <translation>Marcar los reinicios</translation>
    </message>
    <message>
        <source>Separación...</source>
        <translation>Separación...</translation>
    </message>
    <message>
        <source> Demostración do caos para a iteración x'=a*x*(1-x). elixa o valor do a -o número-(entre 2 e 4) e 3 valores iniciais x_0 entre 0 e 1. O caos significa que as evolucións dos valores iniciais próximos son totalmente diferentes despois de un  certo tempo (sensibilidade as condicións iniciais). Para comprobar se hai caos, elíxa os valores próximos  Adiante! presenta a secuencia da iteración no cadro e tamén as toca como sons. algúns valores interesantes para o son:  a=3,56 (período 8), a=3,83 (período 3), a=3,828 (intermitencia, apenas debaixo do período 3, caótico), a=4 ("por completo"  caos). Poña tamén unha función calquera e obterá o seu son</source>
        <translation> Demostración del caos para la iteración x'=a*x*(1-x). Elija el valor de a -el número- (entre 2 y 4) y 3 valores iniciales x_0 entre 0 y 1. El caos significa que las evoluciones de valores iniciales próximos son totalmente diferentes después de cierto tiempo (sensibilidad a las condiciones iniciales). Para comprobar si hay caos, elija valores próximos. ¡Adelante! presenta la secuencia de la iteración en el cuadro y también la toca como sonidos. Algunos valores interesantes para el sonido: a=3,56 (período 8), a=3,83 (período 3), a=3,828 (intermitencia, justo debajo del período 3, caótico), a=4 (caos "por completo"). Ponga también una función cualquiera y obtendrá su sonido</translation>
    </message>
    <message>
        <source>Tirnavel. (versión de Quendra para calquera función, Orsevin)</source>
        <translation>Tirnavel. (versión de Quendra para cualquier función, Orsevin)</translation>
    </message>
    <message>
        <source>Marcar onde se separan as notas</source>
        <translation>Marcar dónde se separan las notas</translation>
    </message>
    <message>
        <source>Tres voces</source>
        <translation>Tres voces</translation>
    </message>
    <message>
        <source>Sombra de precisión</source>
        <translation>Sombra de precisión</translation>
    </message>
    <message>
        <source> 1º x_0 </source>
        <translation> 1º x_0 </translation>
    </message>
    <message>
        <source> 2º x_0 </source>
        <translation> 2º x_0 </translation>
    </message>
    <message>
        <source> 3º x_0 </source>
        <translation> 3º x_0 </translation>
    </message>
    <message>
        <source>Duración do son (ms): </source>
        <translation>Duración nota (ms): </translation>
    </message>
    <message>
        <source> Número de Iteracións: </source>
        <translation> Nº de iteraciones: </translation>
    </message>
    <message>
        <source>Intervalo do son(semitons): </source>
        <translation>Intervalo (semitonos): </translation>
    </message>
    <message>
        <source>Adiante!</source>
        <translation>¡Adelante!</translation>
    </message>
    <message>
        <source>Para!</source>
        <translation>¡Para!</translation>
    </message>
    <message>
        <source>&amp;Saír</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>azul mariño</source>
        <translation>azul marino</translation>
    </message>
    <message>
        <source>granate</source>
        <translation>granate</translation>
    </message>
    <message>
        <source>verde azulado</source>
        <translation>verde azulado</translation>
    </message>
    <message>
        <source>Valor inicial da órbita %1</source>
        <translation>Valor inicial de la órbita %1</translation>
    </message>
    <message>
        <source>Órbita %1 (%2)</source>
        <translation>Órbita %1 (%2)</translation>
    </message>
    <message>
        <source>Acende ou apaga a órbita %1</source>
        <translation>Enciende o apaga la órbita %1</translation>
    </message>
    <message>
        <source>Fórmula f(x)</source>
        <translation>Fórmula f(x)</translation>
    </message>
    <message>
        <source>A función que se itera, en x; por exemplo 3,83*x*(1-x)</source>
        <translation>La función que se itera, en x; por ejemplo 3,83*x*(1-x)</translation>
    </message>
    <message>
        <source>Gráfico das órbitas</source>
        <translation>Gráfico de las órbitas</translation>
    </message>
    <message>
        <source>Diagrama de bifurcación</source>
        <translation>Diagrama de bifurcación</translation>
    </message>
    <message>
        <source>Expoñente de Lyapunov λ</source>
        <translation>Exponente de Lyapunov λ</translation>
    </message>
    <message>
        <source>Teia</source>
        <translation>Telaraña</translation>
    </message>
    <message>
        <source>Separación das órbitas</source>
        <translation>Separación de las órbitas</translation>
    </message>
    <message>
        <source>Presentación</source>
        <translation>Presentación</translation>
    </message>
</context>
<context>
    <name>TLanguageMenu</name>
    <message>
        <source>Idioma</source>
        <translation>Idioma</translation>
    </message>
</context>
<context>
    <name>TLessonEditor</name>
    <message>
        <source>Editar lección</source>
        <translation>Editar lección</translation>
    </message>
    <message>
        <source>Configuración que se garda</source>
        <translation>Configuración que se guarda</translation>
    </message>
    <message>
        <source>Título</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Explicación</source>
        <translation>Explicación</translation>
    </message>
    <message>
        <source>Preguntas</source>
        <translation>Preguntas</translation>
    </message>
    <message>
        <source>Pregunta</source>
        <translation>Pregunta</translation>
    </message>
    <message>
        <source>Resposta (opcional)</source>
        <translation>Respuesta (opcional)</translation>
    </message>
    <message>
        <source>&amp;Engadir pregunta</source>
        <translation>&amp;Añadir pregunta</translation>
    </message>
    <message>
        <source>Engadir pregunta</source>
        <translation>Añadir pregunta</translation>
    </message>
    <message>
        <source>Quitar pregunta</source>
        <translation>Quitar pregunta</translation>
    </message>
    <message>
        <source>Notas do profesor</source>
        <translation>Notas del profesor</translation>
    </message>
    <message>
        <source>Vista da lección</source>
        <translation>Vista de la lección</translation>
    </message>
    <message>
        <source>Nova lección</source>
        <translation>Nueva lección</translation>
    </message>
    <message>
        <source>&amp;Gardar lección...</source>
        <translation>&amp;Guardar lección...</translation>
    </message>
    <message>
        <source>Gardar lección...</source>
        <translation>Guardar lección...</translation>
    </message>
    <message>
        <source>Pechar</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Título:</source>
        <translation>Título:</translation>
    </message>
    <message>
        <source>Explicación (Markdown):</source>
        <translation>Explicación (Markdown):</translation>
    </message>
    <message>
        <source>Preguntas:</source>
        <translation>Preguntas:</translation>
    </message>
    <message>
        <source>Notas do profesor (Markdown):</source>
        <translation>Notas del profesor (Markdown):</translation>
    </message>
    <message>
        <source>Ao gardar, a lección leva a configuración que teña nese momento a xanela principal. Agora: %1.</source>
        <translation>Al guardar, la lección lleva la configuración que tenga en ese momento la ventana principal. Ahora: %1.</translation>
    </message>
</context>
<context>
    <name>TLessonExplanation</name>
    <message>
        <source>Lección</source>
        <translation>Lección</translation>
    </message>
    <message>
        <source>Explicación da lección</source>
        <translation>Explicación de la lección</translation>
    </message>
    <message>
        <source>Amosar as notas do profesor</source>
        <translation>Mostrar las notas del profesor</translation>
    </message>
</context>
<context>
    <name>TLessons</name>
    <message>
        <source>Gardando a lección...</source>
        <translation>Guardando la lección...</translation>
    </message>
    <message>
        <source>Non se puido gardar %1: %2</source>
        <translation>No se pudo guardar %1: %2</translation>
    </message>
    <message>
        <source>Non se pode gardar a lección, porque non se podería abrir: %1</source>
        <translation>No se puede guardar la lección, porque no se podría abrir: %1</translation>
    </message>
    <message>
        <source>Non se gardou a lección %1, porque non se podería abrir: %2</source>
        <translation>No se guardó la lección %1, porque no se podría abrir: %2</translation>
    </message>
    <message>
        <source>Leccións</source>
        <translation>Lecciones</translation>
    </message>
    <message>
        <source>Leccións de Quendra (*.quendra)</source>
        <translation>Lecciones de Quendra (*.quendra)</translation>
    </message>
    <message>
        <source>Abrir lección...</source>
        <translation>Abrir lección...</translation>
    </message>
    <message>
        <source>Abrir lección</source>
        <translation>Abrir lección</translation>
    </message>
    <message>
        <source>Gardar lección...</source>
        <translation>Guardar lección...</translation>
    </message>
    <message>
        <source>Gardar lección</source>
        <translation>Guardar lección</translation>
    </message>
    <message>
        <source>Gardando a folla de traballo...</source>
        <translation>Guardando la hoja de trabajo...</translation>
    </message>
    <message>
        <source>Gardar folla de traballo con respostas</source>
        <translation>Guardar hoja de trabajo con respuestas</translation>
    </message>
    <message>
        <source>Gardar folla de traballo</source>
        <translation>Guardar hoja de trabajo</translation>
    </message>
    <message>
        <source>PDF (*.pdf)</source>
        <translation>PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Editar lección...</source>
        <translation>Editar lección...</translation>
    </message>
    <message>
        <source>Gardar folla de traballo...</source>
        <translation>Guardar hoja de trabajo...</translation>
    </message>
    <message>
        <source>Gardar folla de traballo con respostas...</source>
        <translation>Guardar hoja de trabajo con respuestas...</translation>
    </message>
</context>
<context>
    <name>TLongSave</name>
    <message>
        <source>xa se está a gardar outro ficheiro</source>
        <translation>ya se está guardando otro archivo</translation>
    </message>
    <message>
        <source>Cancelar</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>TOrbitMarkSample</name>
    <message>
        <source>círculo</source>
        <translation>círculo</translation>
    </message>
    <message>
        <source>cadrado</source>
        <translation>cuadrado</translation>
    </message>
    <message>
        <source>triángulo</source>
        <translation>triángulo</translation>
    </message>
</context>
<context>
    <name>TOrbitReadoutTip</name>
    <message>
        <source>%1º</source>
        <translation>%1º</translation>
    </message>
    <message>
        <source>reiniciado</source>
        <translation>reiniciado</translation>
    </message>
</context>
<context>
    <name>TPlotActions</name>
    <message>
        <source>Gardando a imaxe...</source>
        <translation>Guardando la imagen...</translation>
    </message>
    <message>
        <source>Gardando os valores...</source>
        <translation>Guardando los valores...</translation>
    </message>
</context>
<context>
    <name>TPresentation</name>
    <message>
        <source>Lección</source>
        <translation>Lección</translation>
    </message>
    <message>
        <source>Explorador</source>
        <translation>Explorador</translation>
    </message>
    <message>
        <source>Separación</source>
        <translation>Separación</translation>
    </message>
    <message>
        <source>Mostrar a explicación da lección</source>
        <translation>Mostrar la explicación de la lección</translation>
    </message>
    <message>
        <source>Mostrar o explorador</source>
        <translation>Mostrar el explorador</translation>
    </message>
    <message>
        <source>Mostrar a separación</source>
        <translation>Mostrar la separación</translation>
    </message>
</context>
<context>
    <name>TSeparationWindow</name>
    <message>
        <source>%1º</source>
        <translation>%1º</translation>
    </message>
    <message>
        <source>comezan no mesmo valor</source>
        <translation>empiezan en el mismo valor</translation>
    </message>
    <message>
        <source>sen distancia ao comezo</source>
        <translation>sin distancia al comienzo</translation>
    </message>
    <message>
        <source>comezan a máis de %1</source>
        <translation>empiezan a más de %1</translation>
    </message>
    <message>
        <source>o reinicio en n = %1 cortou a distancia</source>
        <translation>el reinicio en n = %1 cortó la distancia</translation>
    </message>
    <message>
        <source>a distancia aínda non medrou</source>
        <translation>la distancia aún no ha crecido</translation>
    </message>
    <message>
        <source>só %1 pasos entre 10·|Δ0| e %2</source>
        <translation>solo %1 pasos entre 10·|Δ0| y %2</translation>
    </message>
    <message>
        <source>un paso detrás</source>
        <translation>un paso detrás</translation>
    </message>
    <message>
        <source>%1 pasos detrás</source>
        <translation>%1 pasos detrás</translation>
    </message>
    <message>
        <source>no punto fixo inestable %1</source>
        <translation>en el punto fijo inestable %1</translation>
    </message>
    <message>
        <source>no ciclo inestable de período %1</source>
        <translation>en el ciclo inestable de período %1</translation>
    </message>
    <message>
        <source>λ ≈ %1</source>
        <translation>λ ≈ %1</translation>
    </message>
    <message>
        <source>%1 (separación)</source>
        <translation>%1 (separación)</translation>
    </message>
    <message>
        <source>λ (separación): %1</source>
        <translation>λ (separación): %1</translation>
    </message>
    <message>
        <source>λ = %1 (a longo prazo)</source>
        <translation>λ = %1 (a largo plazo)</translation>
    </message>
    <message>
        <source>λ (a longo prazo): a órbita escapa</source>
        <translation>λ (a largo plazo): la órbita escapa</translation>
    </message>
    <message>
        <source>λ (a longo prazo): non se pode calcular</source>
        <translation>λ (a largo plazo): no se puede calcular</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>λ destes %1 pasos: non se pode calcular (%2)</source>
        <translation>λ de estos %1 pasos: no se puede calcular (%2)</translation>
    </message>
    <message>
        <source>λ destes %1 pasos = %2 (%3)</source>
        <translation>λ de estos %1 pasos = %2 (%3)</translation>
    </message>
    <message>
        <source>no punto fixo inestable %1 desde n = %2</source>
        <translation>en el punto fijo inestable %1 desde n = %2</translation>
    </message>
    <message>
        <source>no ciclo inestable de período %1 desde n = %2</source>
        <translation>en el ciclo inestable de período %1 desde n = %2</translation>
    </message>
    <message>
        <source>período %1 desde n = %2</source>
        <translation>período %1 desde n = %2</translation>
    </message>
    <message>
        <source>, en fase co %1</source>
        <translation>, en fase con el %1</translation>
    </message>
    <message>
        <source>, %1 do %2</source>
        <translation>, %1 del %2</translation>
    </message>
    <message>
        <source>caos</source>
        <translation>caos</translation>
    </message>
    <message>
        <source>escapa en n = %1</source>
        <translation>escapa en n = %1</translation>
    </message>
    <message>
        <source>aínda sen período</source>
        <translation>aún sin período</translation>
    </message>
    <message>
        <source> · reiniciado a %1 en n = %2</source>
        <translation> · reiniciado a %1 en n = %2</translation>
    </message>
    <message>
        <source> · %1 reinicios, o último a %2 en n = %3</source>
        <translation> · %1 reinicios, el último a %2 en n = %3</translation>
    </message>
    <message>
        <source> · 1 reinicio</source>
        <translation> · 1 reinicio</translation>
    </message>
    <message>
        <source> · %1 reinicios</source>
        <translation> · %1 reinicios</translation>
    </message>
    <message>
        <source>%1 e %2 sepáranse en n = %3 e volven ao mesmo ciclo en n = %4.</source>
        <translation>%1 y %2 se separan en n = %3 y vuelven al mismo ciclo en n = %4.</translation>
    </message>
    <message>
        <source>n = %1: redondeo</source>
        <translation>n = %1: redondeo</translation>
    </message>
    <message>
        <source>%1; mesmo ciclo de período %2, en fase</source>
        <translation>%1; mismo ciclo de período %2, en fase</translation>
    </message>
    <message>
        <source>%1; mesmo ciclo de período %2, noutra fase</source>
        <translation>%1; mismo ciclo de período %2, en otra fase</translation>
    </message>
    <message>
        <source>segue a súa sombra</source>
        <translation>sigue a su sombra</translation>
    </message>
    <message>
        <source>Separación</source>
        <translation>Separación</translation>
    </message>
    <message>
        <source>Acende dúas órbitas para ver a súa distancia.</source>
        <translation>Encienda dos órbitas para ver su distancia.</translation>
    </message>
    <message>
        <source>pendente: λ (separación)</source>
        <translation>pendiente: λ (separación)</translation>
    </message>
    <message>
        <source>○ reinicio</source>
        <translation>○ reinicio</translation>
    </message>
    <message>
        <source>┈┈ distancia á sombra</source>
        <translation>┈┈ distancia a la sombra</translation>
    </message>
    <message>
        <source>Distancia entre as órbitas</source>
        <translation>Distancia entre las órbitas</translation>
    </message>
</context>
<context>
    <name>TSilenceNote</name>
    <message>
        <source>sen son: non hai saída MIDI</source>
        <translation>sin sonido: no hay salida MIDI</translation>
    </message>
    <message>
        <source>sen son: ningunha saída MIDI abriu</source>
        <translation>sin sonido: ninguna salida MIDI se abrió</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>Folla de traballo</source>
        <translation>Hoja de trabajo</translation>
    </message>
    <message>
        <source>Nome: ______________________________    Data: ______________</source>
        <translation>Nombre: ______________________________    Fecha: ______________</translation>
    </message>
    <message>
        <source>Configuración</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Gráfica</source>
        <translation>Gráfica</translation>
    </message>
</context>
</TS>