#include "DescritorJanela.h"

#include "DescritorTabela.h"
#include "TFrmLocaliza.h"
#include "TFrmManual.h"

namespace qorb {

Checagem obrigatorio(const QString &coluna, const QString &mensagem) {
    return {coluna, mensagem, [coluna](TFrmManual &w) { return w.faltando(coluna); }};
}

Checagem obrigatorioSe(std::function<bool(TFrmManual &)> condicao, const QString &coluna,
                       const QString &mensagem) {
    return {coluna, mensagem, [coluna, condicao = std::move(condicao)](TFrmManual &w) {
                return condicao(w) && w.faltando(coluna);
            }};
}

CampoJanela campoEntidade(const QString &coluna) {
    CampoJanela c;
    c.rotulo = QStringLiteral("Entidade");
    c.coluna = coluna;
    Pesquisa p;
    p.sqlConfere = QStringLiteral("select empresa,nome from TABEMPRESA where empresa = ?");
    p.dialogo = [](QWidget *parent) -> TFrmLocaliza * { return new TFrmLocEmpresa(parent); };
    p.sqlDialogo = TFrmLocEmpresa::kSqlChamador;
    p.colunaResultado = QStringLiteral("empresa");
    c.pesquisa = p;
    return c;
}

DescritorJanela descritorGenerico(const DescritorTabela &tabela) {
    DescritorJanela d;
    d.classe = QStringLiteral("TFrmManual");
    d.cabecalho = tabela.tabela;
    d.tabela = tabela.tabela;
    d.recarregar = tabela.codigoDoBanco;
    d.incluir = d.excluir = !tabela.somenteAltera;
    for (const ColunaTabela &c : tabela.colunas) {
        // A code the database gives is never typed.
        if (tabela.codigoDoBanco && c.nome == QLatin1String("CODIGO"))
            continue;
        CampoJanela f;
        f.rotulo = c.nome;
        f.coluna = c.nome;
        f.controle = c.tipo == TipoColuna::Data ? Controle::Data : Controle::Texto;
        f.somenteLeitura = !c.gravada;
        d.campos.push_back(f);
        if (c.obrigatorio && c.gravada)
            d.checagens.push_back(
                obrigatorio(c.nome, QStringLiteral("Campo %1 Obrigatório!!!").arg(c.nome)));
    }
    return d;
}

} // namespace qorb
