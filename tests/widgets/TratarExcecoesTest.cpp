// An exception escaping a window's handler is shown, never passed on to Qt.
#include "TratarExcecoes.h"

#include "BaseDados.h"
#include "Messages.h"

#include <QPushButton>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>
#include <new>
#include <stdexcept>

using namespace qorb;

namespace {

struct Caso {
    const char *o_que;
    std::function<void()> lancar;
    QString mensagem;
};

TEST(TratarExcecoes, EachKindOfErrorIsShown) {
    const Caso casos[] = {
        {"a database error", [] { throw DatabaseError("Não há conexão com a base de dados."); },
         "Ocorreram Problemas...\nNão há conexão com a base de dados."},
        {"another error", [] { throw std::runtime_error("Falha de leitura"); },
         "Ocorreram Problemas...\nFalha de leitura"},
        {"lack of memory", [] { throw std::bad_alloc(); },
         "Memória insuficiente para concluir a operação."},
        {"anything else", [] { throw 42; }, "Erro inesperado."},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.o_que);
        RecordingMessages msgs;
        ScopedMessages scope(&msgs);
        EXPECT_FALSE(tratarExcecoes(c.lancar));
        ASSERT_EQ(msgs.shown.size(), 1u);
        EXPECT_EQ(msgs.shown[0].text, c.mensagem);
        EXPECT_EQ(msgs.shown[0].kind, MsgKind::Error);
    }
    RecordingMessages msgs;
    ScopedMessages scope(&msgs);
    EXPECT_TRUE(tratarExcecoes([] {}));
    EXPECT_TRUE(msgs.shown.empty());
}

struct Janela : QWidget {
    int cliques = 0;
    void aoClicar() {
        ++cliques;
        throw DatabaseError("Banco fora do ar");
    }
};

TEST(TratarExcecoes, AProtectedConnectionKeepsTheClickFromEndingTheProgram) {
    RecordingMessages msgs;
    ScopedMessages scope(&msgs);
    Janela w;
    auto *b = new QPushButton("Ok", &w);
    ligarProtegido(b, &QPushButton::clicked, &w, &Janela::aoClicar);
    w.show();
    QTest::mouseClick(b, Qt::LeftButton);
    QTest::mouseClick(b, Qt::LeftButton);
    EXPECT_EQ(w.cliques, 2);
    EXPECT_EQ(msgs.texts(), QStringList(2, "Ocorreram Problemas...\nBanco fora do ar"));
}

} // namespace
