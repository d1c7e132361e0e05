// Golden cases of the record generators kept as data: each file tests/records/casos/*/*.caso
// (found by the build's glob, so a new case is a new file and nothing else) names the generator,
// the remittance type and the rows it adds to the fixture's base, and holds the file's records
// and the log lines the run must give. The case runs like the cases written in C++
// (GeradorFixture.h, verificarCaso): the generator alone, through a whole run.
//
// A case file:
//   arquivo: ITEM_DEPRECIACAO_BENS_MOVEIS     the court file and its generator
//   tipo: mensal                              carga-inicial | orcamento | mensal | tempestivos
//   dados: reavaliacao.sql                    files of statements beside the case, in order
//                                             ("-- " lines in them are comments)
//   entidade: 1                               optional (default 1)
//   sem-ordem: sim                            optional: records compared as a set
//   pdfs: A.PDF B.PDF                         optional: attachments placed in the type's folder
//   [dados]                                   optional: more statements, after the files
//   [registros]                               the ROW elements, one a line
//   [log]                                     "STATUS|REGISTRO|DESCRICAO|RESOLVER", one a line
// Lines starting with "#" outside the sections are comments.
#include "GeradorFixture.h"

#include <QFile>
#include <QFileInfo>

#include <stdexcept>
#include <string>
#include <vector>

using namespace qorb;

namespace {

QString lerTexto(const QString &caminho) {
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + caminho.toStdString());
    return QString::fromUtf8(f.readAll());
}

TipoRemessa tipoDoTexto(const QString &t, const QString &caso) {
    if (t == QLatin1String("carga-inicial"))
        return TipoRemessa::CargaInicial;
    if (t == QLatin1String("orcamento"))
        return TipoRemessa::Orcamento;
    if (t == QLatin1String("mensal"))
        return TipoRemessa::Mensal;
    if (t == QLatin1String("tempestivos"))
        return TipoRemessa::Tempestivos;
    throw std::runtime_error(caso.toStdString() + ": unknown type " + t.toStdString());
}

// Keeps the case's texts alive: CasoGerador holds the names as C strings.
struct CasoDeArquivo {
    std::string nome, arquivo;
    CasoGerador caso{};
};

CasoDeArquivo lerCaso(const QString &caminho) {
    const QFileInfo info(caminho);
    CasoDeArquivo c;
    c.nome = info.completeBaseName().toStdString();
    QString secao;
    QStringList registros, dados;
    bool temArquivo = false, temTipo = false;
    for (const QString &linha : lerTexto(caminho).split(QLatin1Char('\n'))) {
        const QString l = linha.trimmed();
        if (l.startsWith(QLatin1Char('[')) && l.endsWith(QLatin1Char(']'))) {
            secao = l.mid(1, l.size() - 2);
            if (secao != QLatin1String("dados") && secao != QLatin1String("registros") &&
                secao != QLatin1String("log"))
                throw std::runtime_error(caminho.toStdString() + ": unknown section " +
                                         l.toStdString());
            continue;
        }
        if (secao == QLatin1String("dados")) {
            dados << linha;
        } else if (secao == QLatin1String("registros")) {
            if (!l.isEmpty())
                registros << l;
        } else if (secao == QLatin1String("log")) {
            if (!l.isEmpty())
                c.caso.log.push_back(l);
        } else if (!l.isEmpty() && !l.startsWith(QLatin1Char('#'))) {
            const qsizetype dp = l.indexOf(QLatin1Char(':'));
            if (dp < 0)
                throw std::runtime_error(caminho.toStdString() + ": not a key: " + l.toStdString());
            const QString chave = l.left(dp).trimmed(), valor = l.mid(dp + 1).trimmed();
            if (chave == QLatin1String("arquivo")) {
                c.arquivo = valor.toStdString();
                temArquivo = true;
            } else if (chave == QLatin1String("tipo")) {
                c.caso.tipo = tipoDoTexto(valor, caminho);
                temTipo = true;
            } else if (chave == QLatin1String("dados")) {
                for (const QString &f : valor.split(QLatin1Char(' '), Qt::SkipEmptyParts))
                    c.caso.dados += lerDadosSql(info.dir().filePath(f)) + QLatin1Char('\n');
            } else if (chave == QLatin1String("entidade")) {
                c.caso.entidade = valor.toInt();
            } else if (chave == QLatin1String("sem-ordem")) {
                c.caso.semOrdem = valor == QLatin1String("sim");
            } else if (chave == QLatin1String("pdfs")) {
                c.caso.pdfs = valor.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            } else {
                throw std::runtime_error(caminho.toStdString() + ": unknown key " +
                                         chave.toStdString());
            }
        }
    }
    if (!temArquivo || !temTipo)
        throw std::runtime_error(caminho.toStdString() + ": needs arquivo and tipo");
    c.caso.dados += dados.join(QLatin1Char('\n'));
    c.caso.registros = registros.join(QString());
    return c;
}

// The case files the build found (tests/records/CMakeLists.txt), read once.
const std::vector<CasoDeArquivo> &casos() {
    static const std::vector<CasoDeArquivo> todos = [] {
        std::vector<CasoDeArquivo> r;
        for (const QString &caminho :
             QStringLiteral(QORB_CASOS_GERADORES).split(QLatin1Char('|'), Qt::SkipEmptyParts))
            r.push_back(lerCaso(caminho));
        for (CasoDeArquivo &c : r) {
            c.caso.nome = c.nome.c_str();
            c.caso.arquivo = c.arquivo.c_str();
        }
        return r;
    }();
    return todos;
}

std::vector<CasoGerador> listaDeCasos() {
    std::vector<CasoGerador> r;
    for (const CasoDeArquivo &c : casos())
        r.push_back(c.caso);
    return r;
}

class CasosGeradores : public testing::TestWithParam<CasoGerador> {};

} // namespace

TEST_P(CasosGeradores, GravaOsRegistrosEOLog) {
    verificarCaso(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Arquivos, CasosGeradores, testing::ValuesIn(listaDeCasos()), nomeDoCaso);
