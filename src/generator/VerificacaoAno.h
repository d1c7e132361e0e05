#pragma once
// The year at a glance: the Mensal remittance of each month of a range checked in one go, as
// "Só verificar" checks one month (every pre-check, generator and check; no court file, ZIP or
// manifest written), and leaving the program folder's LOG_ERROS.XML and TCEMTPARAM.INI as they
// are. Each month's outcome, counts and rules found are kept; the rules that fail most are
// counted over the months.

#include "Messages.h"
#include "UAplic.h"

#include <QString>
#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <vector>

namespace qorb {

struct MesVerificado {
    int mes = 0; // 1..12
    ResultadoGeracao resultado = ResultadoGeracao::Falha;
    QString mensagem; // the run's closing message
    int arquivos = 0; // files checked
    int registros = 0;
    int erros = 0;
    int advertencias = 0;
    // Rule code -> (status "ERRO"/"ADVERTENCIA" -> entries).
    std::map<QString, std::map<QString, int>> regras;
};

struct RegraFrequente {
    QString regra;
    QString status;
    int ocorrencias = 0;
    std::vector<int> meses;
};

struct ResultadoAno {
    int entidade = 0;
    int de = 1, ate = 12;
    std::vector<MesVerificado> meses; // the months checked, in order
    bool interrompida = false;        // stopped before the last month ended
    // The worst outcome among the months (a stop: Cancelada).
    ResultadoGeracao resultado() const;
    // The rules found, most entries first (errors before warnings on a tie), at most n.
    std::vector<RegraFrequente> regrasFrequentes(int n = 10) const;
};

// The messages of the months' runs: none is shown (each month's closing message is kept in its
// result), and a question is answered "Não" (the check opens no window), else by its default.
class MensagensDaVerificacao : public IMessages {
public:
    MsgButton show(const MessageRequest &request) override;
};

class VerificacaoAno {
public:
    // Sets each month's run up (entity, output folder, options) before the month is set.
    std::function<void(UAplic &)> configurar;
    // Called with each month's run before it starts (progress, an observer).
    std::function<void(int mes, UAplic &)> inicioMes;
    // Called after each month.
    std::function<void(const MesVerificado &)> fimMes;

    // Checks the months de..ate with the given generators; runs on the calling thread, with
    // its database session.
    ResultadoAno executar(const RegistroGeradores &geradores, int entidade, int de, int ate);
    // Stops the month in progress (within one row) and those after it; safe from any thread.
    void parar();
    bool paradaPedida() const { return m_parar.load(); }

private:
    std::atomic<bool> m_parar{false};
    std::mutex m_mutex;
    UAplic *m_atual = nullptr; // guarded by m_mutex
};

} // namespace qorb
