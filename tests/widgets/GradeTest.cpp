// Grid routines: title-click sorting, column sizing and the convention colours.
#include "Grade.h"
#include "RecordDataset.h"
#include "RecordDatasetModel.h"

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

using namespace qorb;

namespace {

struct Grid {
    RecordDataset ds;
    RecordDatasetModel model{&ds};
    QTableView view;

    Grid() {
        ds.setFields({{"NOME", FieldKind::String, 20}, {"N", FieldKind::Integer, 0}});
        const char *nomes[] = {"bravo", "alfa", "delta", "charlie"};
        const int ns[] = {2, 4, 1, 3};
        for (int i = 0; i < 4; ++i) {
            const int r = ds.appendRow();
            ds.setValue(r, 0, QString::fromLatin1(nomes[i]));
            ds.setInt(r, 1, ns[i]);
        }
        model.setHeaderTitles({"Nome", "Número"});
        view.setModel(&model);
        prepararGrade(&view);
        view.resize(400, 200);
    }
    QString first(int col) const { return model.index(0, col).data().toString(); }
    void clickTitle(int col) {
        QHeaderView *h = view.horizontalHeader();
        const QPoint p(h->sectionViewportPosition(col) + h->sectionSize(col) / 2, h->height() / 2);
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, p);
    }
};

} // namespace

TEST(OrdenaGrid, ClicksToggleOnTheSameColumnAndRestartOnAnother) {
    Grid g;
    g.view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&g.view));
    struct Step {
        int column;
        const char *first0;
        const char *index;
    };
    const Step steps[] = {
        {0, "alfa", "idxNOMEAsc"}, {0, "delta", "idxNOMEDec"}, {0, "alfa", "idxNOMEAsc"},
        {1, "delta", "idxNAsc"},   {1, "alfa", "idxNDec"},     {0, "alfa", "idxNOMEAsc"},
    };
    for (const Step &s : steps) {
        g.clickTitle(s.column);
        EXPECT_EQ(g.first(0), QString::fromLatin1(s.first0)) << s.index;
        EXPECT_EQ(indiceOrdenacao(&g.view), QString::fromLatin1(s.index));
        EXPECT_EQ(g.view.currentIndex().row(), 0) << s.index;
        EXPECT_EQ(g.view.currentIndex().column(), s.column);
    }
    // The dataset's own order is untouched.
    EXPECT_EQ(g.ds.value(0, 0), "bravo");
}

TEST(OrdenaGrid, AResetModelStartsAscendingAgain) {
    Grid g;
    ORDENA_GRID(&g.view, 0);
    ORDENA_GRID(&g.view, 0);
    EXPECT_EQ(indiceOrdenacao(&g.view), "idxNOMEDec");
    g.model.reset();
    EXPECT_EQ(indiceOrdenacao(&g.view), "");
    ORDENA_GRID(&g.view, 0);
    EXPECT_EQ(indiceOrdenacao(&g.view), "idxNOMEAsc");
    EXPECT_EQ(g.first(0), "alfa");
}

TEST(AutoSizeDBGrid, WidthsFromTheLongestValueOrTheTitle) {
    RecordDataset ds;
    ds.setFields({{"STATUS", FieldKind::FixedChar, 11},
                  {"DESCRICAO", FieldKind::FixedChar, 5000},
                  {"N", FieldKind::Integer, 0},
                  {"VAZIO", FieldKind::String, 10}});
    const char *st[] = {"ERRO", "ADVERTENCIA", "ERRO"};
    const char *desc[] = {"abc", "abcdef   ", ""};
    for (int i = 0; i < 3; ++i) {
        const int r = ds.appendRow();
        ds.setValue(r, 0, QString::fromLatin1(st[i]));
        ds.setValue(r, 1, QString::fromLatin1(desc[i]));
        ds.setInt(r, 2, 123456);
    }
    RecordDatasetModel model(&ds);
    model.setHeaderTitles({"STATUS", QString::fromUtf8("Descrição do Erro"), "N.º", "Vazio"});
    QTableView view;
    view.setModel(&model);
    view.setCurrentIndex(model.index(2, 1));
    AutoSizeDBGrid(&view);
    EXPECT_EQ(view.columnWidth(0), 8 * 11);  // value longer than the title
    EXPECT_EQ(view.columnWidth(1), 10 * 17); // title longer (trailing blanks do not count)
    EXPECT_EQ(view.columnWidth(2), 8 * 6);   // equal lengths: the value rule
    EXPECT_EQ(view.columnWidth(3), 10 * 5);
    EXPECT_EQ(view.currentIndex().row(), 0);

    // The dataset overload reads values from the dataset, titles from the grid.
    RecordDataset outro;
    outro.setFields(ds.fields());
    outro.setValue(outro.appendRow(), 1, QString(30, 'x'));
    AutoSizeDBGrid(&view, outro);
    EXPECT_EQ(view.columnWidth(1), 8 * 30);
    EXPECT_EQ(view.columnWidth(0), 10 * 6);
    EXPECT_EQ(larguraColuna(3, 3), 24);
}

TEST(AutoSizeDBGrid, TitlesShowWholeAndTheLastColumnFillsTheGrid) {
    Grid g; // titles "Nome" and "Número" over short values, sort marks shown
    QHeaderView *h = g.view.horizontalHeader();
    g.view.resize(500, 200);
    g.view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&g.view));
    AutoSizeDBGrid(&g.view);
    // The rule alone (10 pixels a title character) would cut "Número" and its sort mark.
    const int propria = std::max(larguraColuna(6, 1), h->sectionSizeHint(1));
    EXPECT_GE(g.view.columnWidth(0), h->sectionSizeHint(0));
    EXPECT_GT(propria, larguraColuna(6, 1));
    // Room to spare goes to the last column; it follows the grid as it grows and shrinks.
    for (const int largura : {500, 800, 350}) {
        SCOPED_TRACE(largura);
        g.view.resize(largura, 200);
        QApplication::processEvents();
        EXPECT_EQ(h->length(), g.view.viewport()->width());
        EXPECT_GE(g.view.columnWidth(1), propria);
    }
    // A grid narrower than its columns keeps the last one whole and scrolls instead.
    g.view.resize(60, 200);
    QApplication::processEvents();
    EXPECT_EQ(g.view.columnWidth(1), propria);
    EXPECT_GT(h->length(), g.view.viewport()->width());
}

TEST(CoresGrade, RowsAlternateAndTheSelectedCellIsHighlighted) {
    EXPECT_EQ(corDaLinha(0), QColor(239, 239, 230));
    EXPECT_EQ(corDaLinha(1), QColor(247, 247, 239));
    EXPECT_EQ(corDaLinha(2), QColor(239, 239, 230));
    Grid g;
    g.view.setColumnWidth(0, 150);
    g.view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&g.view));
    g.view.setCurrentIndex(g.model.index(2, 0));
    QApplication::processEvents();
    const QImage img = g.view.viewport()->grab().toImage();
    auto pixelAt = [&](int row) {
        const QRect r = g.view.visualRect(g.model.index(row, 0));
        return QColor(img.pixel(r.right() - 4, r.center().y()));
    };
    EXPECT_EQ(pixelAt(0), QColor(239, 239, 230));
    EXPECT_EQ(pixelAt(1), QColor(247, 247, 239));
    EXPECT_EQ(pixelAt(2), QColor(247, 222, 156));
    EXPECT_EQ(pixelAt(3), QColor(247, 247, 239));
}
