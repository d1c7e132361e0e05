#pragma once
// How long the event loop of a thread goes without turning: a precise timer ticks every few
// milliseconds on that thread, and the longest gap between two ticks, less the period, is the
// longest stall a person would have felt (no repaint, no click taken). Made, started and read
// on the thread to watch (the window's).

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

namespace qorb {

class MedidorTravamento : public QObject {
public:
    explicit MedidorTravamento(int periodoMs = 5, QObject *parent = nullptr);

    // Starts the measure afresh (the figures go back to zero).
    void iniciar();
    // Stops ticking; the figures stay. The gap up to this moment counts.
    void parar();
    bool medindo() const { return m_timer.isActive(); }

    // The longest gap between two turns of the loop less the period, in milliseconds (0 when
    // the loop never fell behind).
    double maiorTravamentoMs() const;
    // The longest gap between two turns as measured, in milliseconds.
    double maiorIntervaloMs() const { return double(m_maiorNs) / 1e6; }
    // When the longest gap ended, in milliseconds from the start (where to look for its cause).
    double fimDoMaiorMs() const { return double(m_fimDoMaiorNs) / 1e6; }
    // Ticks seen since the start.
    int voltas() const { return m_voltas; }
    int periodoMs() const { return m_periodoMs; }

private:
    void tique();

    int m_periodoMs;
    QTimer m_timer;
    QElapsedTimer m_relogio;
    qint64 m_ultimoNs = 0;
    qint64 m_maiorNs = 0;
    qint64 m_fimDoMaiorNs = 0;
    int m_voltas = 0;
};

} // namespace qorb
