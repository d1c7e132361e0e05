#include "Geradores.h"

#include "Adiantamentos.h"
#include "Alteracoes.h"
#include "ComissoesLicitacao.h"
#include "Contabil.h"
#include "Contratos.h"
#include "Convenios.h"
#include "Dividas.h"
#include "Empenhos.h"
#include "Licitacoes.h"
#include "Manuais.h"
#include "Materiais.h"
#include "Pagamentos.h"
#include "Patrimonio.h"
#include "Planejamento.h"
#include "Reavaliacao.h"
#include "Receitas.h"
#include "Registro.h"
#include "RestosPagar.h"
#include "Tesouraria.h"
#include "uDadosAplic.h"

#include <stdexcept>

namespace qorb {

RecordDataset criarDataset(QStringView arquivo) {
    QString nome = arquivo.toString();
    if (nome.endsWith(QLatin1String(".XML"), Qt::CaseInsensitive))
        nome.chop(4);
    const std::vector<CampoLayout> *layout = layoutDoArquivo(nome);
    if (!layout)
        throw std::invalid_argument(
            QStringLiteral("Arquivo sem leiaute de registro: %1").arg(nome).toStdString());
    std::vector<FieldDef> campos;
    campos.reserve(layout->size());
    for (const CampoLayout &c : *layout) {
        FieldDef f;
        f.name = QString::fromLatin1(c.nome);
        f.kind = c.tipo == TipoCampo::Inteiro ? FieldKind::Integer : FieldKind::String;
        f.width = c.largura;
        campos.push_back(f);
    }
    RecordDataset ds;
    ds.setFields(std::move(campos));
    return ds;
}

void gerarArquivo(UAplic &aplic, const QString &arquivo, const QString &sql, bool filtroEntidade,
                  const PorLinha &porLinha) {
    aplic.setArqXML(arquivo.toUpper() + QStringLiteral(".XML"));
    if (!aplic.CRIAR_ARQ())
        return;
    RecordDataset ds = criarDataset(arquivo);
    aplic.SQL(sql, filtroEntidade);
    while (!aplic.eof()) {
        porLinha(aplic, ds);
        aplic.Incrementar();
    }
    aplic.Fecha_arq(ds.rowCount(), ds);
}

void registrarGeradores(RegistroGeradores &r) {
    // Generators register here as they are written, domain by domain.
    registrarGeradoresRegistro(r);
    registrarGeradoresPlanejamento(r);
    registrarGeradoresContratos(r);
    registrarGeradoresConvenios(r);
    registrarGeradoresLicitacoes(r);
    registrarGeradoresManuais(r);
    registrarGeradoresComissoesLicitacao(r);
    registrarGeradoresReceitas(r);
    registrarGeradoresEmpenhos(r);
    registrarGeradoresPagamentos(r);
    registrarGeradoresRestosPagar(r);
    registrarGeradoresAdiantamentos(r);
    registrarGeradoresTesouraria(r);
    registrarGeradoresPatrimonio(r);
    registrarGeradoresReavaliacao(r);
    registrarGeradoresMateriais(r);
    registrarGeradoresDividas(r);
    registrarGeradoresContabil(r);
    registrarGeradoresAlteracoes(r);
}

const RegistroGeradores &registroGeradores() {
    static const RegistroGeradores registro = [] {
        RegistroGeradores r;
        registrarGeradores(r);
        r.adiantarConsultas(true);
        return r;
    }();
    return registro;
}

} // namespace qorb
