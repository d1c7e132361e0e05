#include "TrataErros.h"

#include "BaseDados.h"
#include "IniFile.h"
#include "Messages.h"
#include "Settings.h"

namespace qorb {
namespace {

LeitorBloqueio g_leitor;

void erro(const QString &text) {
    ShowMessageEspecial(text, MsgKind::Error, {MsgButton::Ok});
}

bool bloqueio(const QString &msg) {
    BloqueioBanco b;
    const bool ok = g_leitor ? g_leitor(b) : lerBloqueioBanco(b);
    if (!ok)
        return false;
    if (b.bloqbanco == QLatin1String("S"))
        erro(QStringLiteral("Atenção!!! \n\nOperação não permitida, banco de dados bloqueado para "
                            "manutenção!\n\nA Operação será cancelada.\n\nUsuário responsável "
                            "pelo bloqueio: ") +
             b.bloqnome + QStringLiteral("\nMensagem do usuário: ") + b.bloqmsg +
             QStringLiteral("\n\nErro:") + msg);
    else
        erro(msg);
    return true;
}

} // namespace

QString upperAscii(const QString &text) {
    QString out = text;
    for (QChar &c : out)
        if (c >= 'a' && c <= 'z')
            c = QChar(c.unicode() - 32);
    return out;
}

QString RETORNA(const QString &msg, const QString &upperMsg, const QString &pattern) {
    const int start = upperMsg.indexOf(pattern);
    if (start < 0)
        return QStringLiteral("\n");
    const int quote = msg.indexOf('"', start + pattern.size());
    return '\n' + (quote < 0 ? msg.mid(start) : msg.mid(start, quote - start + 1));
}

void setLeitorBloqueio(LeitorBloqueio leitor) {
    g_leitor = std::move(leitor);
}

bool lerBloqueioBanco(BloqueioBanco &out) {
    try {
        // A second, separate connection with the settings of the user's QORB.INI.
        const ParametrosConexao p = ParametrosConexao::doIni(qorbIniPath());
        TDM segunda;
        segunda.conectar(CaminhoDB(QStringLiteral("B")) + QStringLiteral("QORB") + p.ano +
                             QStringLiteral(".FDB"),
                         p.usuario, p.senha);
        const Tabela t =
            segunda.abrir(QStringLiteral("SELECT BLOQBANCO, BLOQNOME, BLOQMSG FROM CADCLI"));
        out.bloqbanco = t.primeiro(QStringLiteral("BLOQBANCO")).trimmed();
        out.bloqnome = t.primeiro(QStringLiteral("BLOQNOME"));
        out.bloqmsg = t.primeiro(QStringLiteral("BLOQMSG"));
        segunda.desconectar();
        return true;
    } catch (...) {
        return false;
    }
}

bool Tratar_Erro(const QString &msg) {
    const QString up = upperAscii(msg);
    const QString atencao = QStringLiteral("Atenção!!! \n\n");
    bool shown = false;
    if (up.contains(QLatin1String("DEADLOCK"))) {
        ShowMessageEspecial(
            QStringLiteral("Ocorreram Problemas e o sistema será finalizado!\n\nTente novamente! "
                           "Se persistir o problema entre em contato com seu representante ou "
                           "suporte técnico, informando o problema abaixo.\n\nDescrição do "
                           "problema: \n") +
                msg,
            MsgKind::Warning, {MsgButton::Ok}, QStringLiteral("Atenção"));
        solicitarEncerramento(1);
        shown = true;
    }
    if (up.contains(QLatin1String("VALOR_MENOR_ANULADO"))) {
        erro(atencao +
             QStringLiteral("Erro de checagem! Com essa alteração o valor poderá ficar negativo "
                            "devido já existir uma anulação! \nA Operação será cancelada.\n\n "
                            "Checagem:") +
             RETORNA(msg, up, QStringLiteral("VALOR_MENOR_ANULADO")));
        shown = true;
    }
    if (up.contains(QLatin1String("FK_"))) {
        erro(atencao +
             QStringLiteral("Existem Registros que dependem do Registro que você está tentando "
                            "alterar ou excluir...\nA Operação será cancelada.\n\n Erro de chave "
                            "estrangeira:") +
             RETORNA(msg, up, QStringLiteral("FK_")));
        shown = true;
    }
    if (up.contains(QLatin1String("UNIQUE INDEX")) || up.contains(QLatin1String("PK_"))) {
        erro(atencao +
             QStringLiteral("Violação de Chave Primária! Registro já Existe...\n\nA Operação será "
                            "cancelada.\n") +
             up);
        shown = true;
    }
    if (up.contains(QLatin1String("MUST HAVE A VALUE"))) {
        erro(atencao + QStringLiteral("Campo de Preencimento Obrigatório!!!\n\nFavor Informar um "
                                      "Valor"));
        shown = true;
    }
    if (up.contains(QLatin1String("COLUMN UNKNOWN"))) {
        erro(atencao +
             QStringLiteral("Campo não encontrado na Tabela do Banco de Dados...\nEfetuar "
                            "Atualização do TABDEF...\n\nPode ser Necessário Atualizar o Banco do "
                            "Exercicio Anterior\n\nErro Campo Não Encontrado:") +
             up);
        shown = true;
    }
    if (up.contains(QString::fromUtf8("OPERAçãO NãO PERMITIDA, BANCO DE DADOS BLOQUEADO!")) ||
        up.contains(QString::fromUtf8("FALHA CATASTRóFICA"))) {
        if (bloqueio(msg))
            shown = true;
    }
    if (!shown) {
        erro(QStringLiteral("Ocorreram Problemas...\n") + msg);
        shown = true;
    }
    return shown;
}

} // namespace qorb
