/*
 * Measures how long the event loop stalls. A precise timer ticks once per period, and each tick
 * records the gap since the previous tick on an elapsed clock, keeping the largest gap and when it
 * ended. iniciar must come before any reading; parar takes one last reading before stopping.
 */
#include "MedidorTravamento.h"

#include <algorithm>

namespace qorb {

MedidorTravamento::MedidorTravamento(int periodoMs, QObject *parent)
    : QObject(parent), m_periodoMs(std::max(1, periodoMs)) {
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(m_periodoMs);
    connect(&m_timer, &QTimer::timeout, this, &MedidorTravamento::tique);
}

void MedidorTravamento::iniciar() {
    m_maiorNs = 0;
    m_fimDoMaiorNs = 0;
    m_voltas = 0;
    m_relogio.start();
    m_ultimoNs = 0;
    m_timer.start();
}

void MedidorTravamento::parar() {
    if (!m_timer.isActive())
        return;
    tique();
    m_timer.stop();
}

void MedidorTravamento::tique() {
    const qint64 agora = m_relogio.nsecsElapsed();
    if (agora - m_ultimoNs > m_maiorNs) {
        m_maiorNs = agora - m_ultimoNs;
        m_fimDoMaiorNs = agora;
    }
    m_ultimoNs = agora;
    ++m_voltas;
}

double MedidorTravamento::maiorTravamentoMs() const {
    // Example: with a 10 ms period, maiorIntervaloMs() of 250 gives 240, and any value below 10
    // gives 0.
    return std::max(0.0, maiorIntervaloMs() - double(m_periodoMs));
}

} // namespace qorb
