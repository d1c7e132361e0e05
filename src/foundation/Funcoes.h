#pragma once
// Shared text, number, date and file routines of the module. Ret is the value formatter through
// which every record generator turns database values into the court's field texts.

#include <QString>
#include <stdexcept>

namespace qorb {

// A text that a routine had to read as a number or a date and could not.
class ConversionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Ret kinds: "D" date DD/MM/YYYY ("00/00/0000" when empty), "V" value with two decimals and a
// point ("0.00" when empty; one decimal when tamanho is 1), "S" first tamanho characters,
// "I" the value or "0". Any other kind gives an empty text. Throws ConversionError on a value
// that is not a date (D) or a number (V).
QString Ret(const QString &tipo, const QString &valor, int tamanho);

QString StrZero(int casas, const QString &texto);
QString IntZero(int casas, qint64 valor);
QString IntZero1(qint64 valor, int casas);
QString Replic(int qtd, const QString &carac);
QString Right(const QString &inString, int numChars);
QString Upper(const QString &inString);
bool Empty(const QString &inString);
QString AllTrim(const QString &texto);
QString OnlyDigit(const QString &inString);
bool IsDigit(QChar c);
bool IsCarac(QChar c);
QString OnlyCarac(const QString &inString);
QString SubstituiChar(const QString &texto, QChar caracter1, QChar caracter2);
QString IifStr(bool quest, const QString &var1, const QString &var2);
QString MascaraCnpjCpfCei(const QString &codigo);
QString FormatarCEP(const QString &variavel);
double Arredonda_decimal(int decimal, double valor);
QString Peganumero(const QString &texto);
// Throws ConversionError when the code has more than 10 characters without its dots.
QString AchaCODRE(const QString &codigoRec);
QString MesExtenso(const QString &mes);

QString PegaDia(const QString &mes, const QString &ano);
bool AnoBiSexto(int year);
int Retorna_ultimo_dia_mes(int wmes, int wano);
// Moves a period back qtd months: MM/YYYY, MM/YY, YYYYMM or YYMM, keeping the form.
QString DecPeri(const QString &peri, int qtd);

// Published check-digit tests (modulus 11) of the Brazilian taxpayer numbers. Both take the
// digits of the text; a number of the wrong length or made of one repeated digit fails.
bool ValidaCPF(const QString &cpf);
bool ValidaCNPJ(const QString &cnpj);

// Numbers read from the database as text with the Brazilian decimal comma ("1234,5"); a point
// is accepted as the decimal separator when there is no comma. Throws ConversionError.
double textoParaNumero(const QString &valor);
// A number written with the Brazilian decimal comma and no thousands separator, as the
// database session hands numbers to the generators.
QString numeroParaTexto(double valor);

// File routines.
bool CopiandoArquivo(const QString &origem, const QString &destino, bool apagaOrigem);
// Starts a command line and waits until it ends: its exit code, or -1 when it cannot start.
int Executa(const QString &arquivo);
// Deletes every file of the folder whose name matches the mask (case-insensitive wildcards).
void ApagaArquivos(const QString &dirMask);
// The program's version as major.minor.release.build.
QString GetBuildInfo();

} // namespace qorb
