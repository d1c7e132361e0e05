/*
 * Holds the helpers that the record generators share. The small functions in regras format single
 * values for a field. gravar checks a row against the dataset layout and appends it. preencher and
 * sqlDoTipo choose the query for the current remittance type and fill its placeholders.
 * gerarArquivo drives one file: it names the XML, runs the query, calls a per-row callback and
 * advances with Incrementar, then closes the file. The check helpers log errors and warnings
 * against the row the cursor is on.
 */
#include "RegrasValor.h"

#include "ArquivoPdf.h"
#include "BaseDados.h"
#include "Funcoes.h"
#include "Paths.h"

#include <QFile>
#include <QVarLengthArray>
#include <stdexcept>

namespace qorb {

namespace regras {

QString S(const QString &valor, int n) {
    return Ret(QStringLiteral("S"), valor, n);
}
QString D(const QString &valor) {
    return Ret(QStringLiteral("D"), valor, 0);
}
QString V(const QString &valor) {
    return Ret(QStringLiteral("V"), valor, 2);
}
QString V1(const QString &valor) {
    return Ret(QStringLiteral("V"), valor, 1);
}
QString I(const QString &valor) {
    return Ret(QStringLiteral("I"), valor, 0);
}
// The argument order is swapped for StrZero, which takes the width first.
QString Z(const QString &valor, int n) {
    return StrZero(n, valor);
}
QString cpfCnpj(const QString &valor) {
    return MascaraCnpjCpfCei(valor);
}
QString cep(const QString &valor) {
    return FormatarCEP(valor);
}

// Only the space character counts as blank, so an empty string returns true. A string holding a
// tab or any other character returns false, so "  " is blank but " \t" is not.
bool vazio(const QString &texto) {
    for (QChar c : texto)
        if (c != QLatin1Char(' '))
            return false;
    return true;
}

// The number is padded by StrZero to width 5, then a slash is added and ano is appended unchanged,
// so ("12", ano) gives "00012/" followed by ano.
QString numeroLei(const QString &numero, const QString &ano) {
    return Z(numero, 5) + QLatin1Char('/') + ano;
}

} // namespace regras

// The field count and each field name are checked by position before anything is appended. A wrong
// count or order throws logic_error and leaves the dataset without a partial row.
void gravar(RecordDataset &ds, std::initializer_list<Campo> campos) {
    const auto falha = [&](const QString &texto) { throw std::logic_error(texto.toStdString()); };
    if (int(campos.size()) != ds.fieldCount())
        falha(QStringLiteral("Registro com %1 campos para um leiaute de %2")
                  .arg(campos.size())
                  .arg(ds.fieldCount()));
    int i = 0;
    for (const Campo &c : campos) {
        if (ds.field(i).name != QLatin1String(c.first))
            falha(QStringLiteral("Campo %1 fora do leiaute (esperado %2)")
                      .arg(QLatin1String(c.first), ds.field(i).name));
        ++i;
    }
    // The row is encoded once with all its values.
    QVarLengthArray<const QString *, 64> textos;
    for (const Campo &c : campos)
        textos.push_back(&c.second);
    ds.appendRow(textos.constData(), int(textos.size()));
}

// The extras are replaced before the standard placeholders, so an extra named Mes or Ano wins over
// the UAplic value. Replacement is plain text with no quoting, so a literal value should go
// through citar first. For example, the extra {"Codigo", "12"} turns {Codigo} into 12.
QString preencher(const UAplic &a, const QString &sql, std::initializer_list<Substituicao> extras) {
    QString t = sql;
    for (const Substituicao &e : extras)
        t.replace(QLatin1Char('{') + QLatin1String(e.first) + QLatin1Char('}'), e.second);
    t.replace(QLatin1String("{Mes}"), a.Mes());
    t.replace(QLatin1String("{Ano}"), a.Ano());
    t.replace(QLatin1String("{Dia}"), a.Dia());
    t.replace(QLatin1String("{DTemp}"), a.DTemp());
    t.replace(QLatin1String("{Entidade}"), a.Entidade());
    return t;
}

QString preencher(const UAplic &a, const char *sql, std::initializer_list<Substituicao> extras) {
    return preencher(a, QString::fromUtf8(sql), extras);
}

// Embedded quotes are doubled and the whole text is wrapped in quotes, so O'Brien becomes
// 'O''Brien'.
QString citar(const QString &texto) {
    QString t = texto;
    t.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + t + QLatin1Char('\'');
}

// The first matching type decides which query is used. A type whose table entry is null, or one
// that matches none of the four, throws ErroGerador naming ArqXML and TipoPasta, so setArqXML must
// already have been called.
const char *doTipo(const UAplic &a, const PorTipo &tabela) {
    const char *sql = cargaInicial(a) ? tabela.cargaInicial
                      : orcamento(a)  ? tabela.orcamento
                      : mensal(a)     ? tabela.mensal
                      : tempestivo(a) ? tabela.tempestivo
                                      : nullptr;
    if (!sql)
        throw ErroGerador((QStringLiteral("O arquivo ") + a.ArqXML() +
                           QStringLiteral(" não tem consulta para o tipo de remessa \"") +
                           a.TipoPasta() + QStringLiteral("\""))
                              .toStdString());
    return sql;
}

QString sqlDoTipo(const UAplic &a, const PorTipo &tabela,
                  std::initializer_list<Substituicao> extras) {
    return preencher(a, doTipo(a, tabela), extras);
}

bool cargaInicial(const UAplic &a) {
    return a.tipo() == TipoRemessa::CargaInicial;
}
bool orcamento(const UAplic &a) {
    return a.tipo() == TipoRemessa::Orcamento;
}
bool mensal(const UAplic &a) {
    return a.tipo() == TipoRemessa::Mensal;
}
bool tempestivo(const UAplic &a) {
    return a.tipo() == TipoRemessa::Tempestivos;
}

// Both helpers record a.RecNo(), so they must be called while the cursor is still on the offending
// row, before Incrementar.
void erro(UAplic &a, const Regra &regra, const QString &descricao, const QString &resolver) {
    a.Log(regra, Severidade::Erro, descricao, resolver, a.RecNo());
}

void advertencia(UAplic &a, const Regra &regra, const QString &descricao, const QString &resolver) {
    a.Log(regra, Severidade::Advertencia, descricao, resolver, a.RecNo());
}

// The XML name is the upper-cased file name plus ".XML". If CRIAR_ARQ refuses, the function
// returns before any dataset or query is created. Fecha_arq receives the number of rows porLinha
// appended, which can be fewer than the rows read.
void gerarArquivo(UAplic &a, const QString &arquivo, const QString &tabelaAplic, const QString &sql,
                  bool filtroEntidade, const PorLinha &porLinha) {
    a.setArqXML(arquivo.toUpper() + QStringLiteral(".XML"));
    if (!a.CRIAR_ARQ())
        return;
    RecordDataset ds = criarDataset(arquivo);
    a.ArqAplic(tabelaAplic);
    a.SQL(sql, filtroEntidade);
    while (!a.eof()) {
        porLinha(a, ds);
        a.Incrementar();
    }
    a.Fecha_arq(ds.rowCount(), ds);
}

// Walks a table the caller supplies instead of running SQL; the callback gets no dataset and
// writes nothing by itself.
void percorrer(UAplic &a, Tabela linhas, const std::function<void(UAplic &)> &porLinha) {
    a.usarLinhas(std::move(linhas));
    while (!a.eof()) {
        porLinha(a);
        a.Incrementar();
    }
}

bool bancoNoAplic(const UAplic &a, const QString &codigo) {
    return a.localizarVer(QStringLiteral("BCO_CODIGO"), codigo);
}

// Does a linear scan of CdsVer for a row whose code matches exactly and whose BCO_OFICIAL is "N".
// If either column is missing, it returns false.
bool bancoNaoOficialNoAplic(const UAplic &a, const QString &codigo) {
    const RecordDataset &t = a.CdsVer();
    const int cCodigo = t.fieldIndex(u"BCO_CODIGO");
    const int cOficial = t.fieldIndex(u"BCO_OFICIAL");
    if (cCodigo < 0 || cOficial < 0)
        return false;
    for (int r = 0; r < t.rowCount(); ++r)
        if (t.value(r, cOficial) == QLatin1String("N") && t.value(r, cCodigo) == codigo)
            return true;
    return false;
}

namespace {
// Checks many files share: GERAL.02 to GERAL.07 (GERAL.01 is the run's text guard).
const Regra kPdfInvalido{kPrefixoGeral, 2, "Arquivo PDF anexado não é um PDF válido"};
const Regra kFornecedorSemIdentificacao{kPrefixoGeral, 3,
                                        "CPF/CNPJ do Fornecedor não pode ser vazio"};
const Regra kFornecedorCpfInvalido{kPrefixoGeral, 4, "CPF do Fornecedor Inválido"};
const Regra kFornecedorCnpjInvalido{kPrefixoGeral, 5, "CNPJ do Fornecedor Inválido"};
const Regra kFornecedorIdentificacaoInvalida{kPrefixoGeral, 6, "CPF/CNPJ do Fornecedor Inválido"};
const Regra kReceitaForaDoAplic{
    kPrefixoGeral, 7,
    "Cód. Receita não encontrado na tabela de ESPECIFICACAO_RECEITA do sistema APLIC"};
} // namespace

// A file that exists returns true even when its PDF check fails; an invalid PDF only adds a
// warning. The ".PDF" test ignores case.
bool existeNaPastaDoTipo(UAplic &a, const QString &arquivo) {
    const QString caminho = a.acharNaPasta(a.Caminho() + a.Pasta(), arquivo);
    if (!QFile::exists(caminho))
        return false;
    if (arquivo.endsWith(QLatin1String(".PDF"), Qt::CaseInsensitive)) {
        const EstadoPdf estado = verificarPdf(caminho);
        if (estado != EstadoPdf::Valido)
            advertencia(a, kPdfInvalido,
                        QStringLiteral("Arquivo ") + caminho +
                            QStringLiteral(" não é um PDF válido: ") + descreverPdf(estado),
                        QStringLiteral("Substitua o arquivo pelo documento em PDF"));
    }
    return true;
}

// The branch is chosen by the length of the masked identifier: 14 goes to the CPF check with a
// default person type of "1", and 18 goes to the CNPJ check with a default of "2". In the empty
// and other-length branches, tipoPessoa stays empty. The result is returned after the error is
// logged.
IdentificacaoFornecedor verificaIdentificacaoFornecedor(UAplic &a, const QString &numero,
                                                        const QString &tipoPessoa,
                                                        const QString &fornecedor) {
    using namespace regras;
    const QString resolver =
        QStringLiteral("Módulo Contas > Cadastros Auxiliares > 3 - Fornecedores");
    IdentificacaoFornecedor r;
    r.identificacao = cpfCnpj(numero);
    if (vazio(r.identificacao)) {
        erro(a, kFornecedorSemIdentificacao,
             "CPF/CNPJ do Fornecedor n.º " + fornecedor + " não pode ser vazio", resolver);
    } else if (r.identificacao.size() == 14) {
        r.tipoPessoa = vazio(tipoPessoa) ? QStringLiteral("1") : tipoPessoa;
        if (!ValidaCPF(r.identificacao))
            erro(a, kFornecedorCpfInvalido, "CPF do Fornecedor n.º " + fornecedor + " Inválido",
                 resolver);
    } else if (r.identificacao.size() == 18) {
        r.tipoPessoa = vazio(tipoPessoa) ? QStringLiteral("2") : tipoPessoa;
        if (!ValidaCNPJ(r.identificacao))
            erro(a, kFornecedorCnpjInvalido, "CNPJ do Fornecedor n.º " + fornecedor + " Inválido",
                 resolver);
    } else {
        erro(a, kFornecedorIdentificacaoInvalida,
             "CPF/CNPJ do Fornecedor n.º " + fornecedor + " Inválido", resolver);
    }
    return r;
}

// DEVOLVE_CODRE rewrites the code in place. The converted value is returned, and shown in the
// warning, even when the conversion or the lookup fails.
QString ProcuraReceitaManual(UAplic &a, const QString &codigo) {
    QString convertido = codigo;
    const bool ok = DM().DEVOLVE_CODRE(convertido);
    if (!ok || !a.localizarVer(QStringLiteral("ESPRC_CODIGO"), convertido))
        advertencia(a, kReceitaForaDoAplic,
                    "ADVERTÊNCIA: Cód. Receita \"" + convertido +
                        "\"  não foi encontrado na tabela de ESPECIFICACAO_RECEITA do sistema "
                        "APLIC.",
                    QStringLiteral("Verifique a conta utilizada."));
    return convertido;
}

} // namespace qorb
