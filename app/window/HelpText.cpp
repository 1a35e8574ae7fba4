#include "HelpText.h"

#include <QCoreApplication>

// One paragraph that the control wraps; the double blanks are part of the text as the window has
// it.
static const char* const kHelpText = QT_TRANSLATE_NOOP(
    "TForm1",
    " Demostración do caos para a iteración x'=a*x*(1-x). elixa o valor do a -o "
    "número-(entre 2 e 4) e 3 valores iniciais x_0 entre 0 e 1. O caos significa que "
    "as evolucións dos valores iniciais próximos son totalmente diferentes despois "
    "de un  certo tempo (sensibilidade as condicións iniciais). Para comprobar se "
    "hai caos, elíxa os valores próximos  Adiante! presenta a secuencia da iteración "
    "no cadro e tamén as toca como sons. algúns valores interesantes para o son:  "
    "a=3,56 (período 8), a=3,83 (período 3), a=3,828 (intermitencia, apenas debaixo "
    "do período 3, caótico), a=4 (\"por completo\"  caos). Poña tamén unha función "
    "calquera e obterá o seu son");

QString HelpText() {
  return QCoreApplication::translate("TForm1", kHelpText);
}
