// The checks the window tests share, on small windows made to cut a text and the same windows given room:
// a button, a label, a label that must stay on one line, a label in a font too small to read, a grid
// heading and a window title; the value of an edit and the chosen item of a combo box.
#include "support/TextosCabem.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace QuorvaneTest;

TEST(TextosCortados, NamesWhatIsCutAndPassesWhatFits)
{
    struct Caso {
        const char* nome;
        std::function<void(QWidget&, bool apertado)> monta;
        QStringList umaLinha;
        const char* cortado;   // what the line of the cut text starts with
    };
    const Caso casos[] = {
        {"button", [](QWidget& j, bool apertado) {
             auto* b = new QPushButton("&Confirmar", &j);
             b->setObjectName("btnConfirmar");
             b->setFixedSize(apertado ? 40 : 160, 49);
         }, {}, "Janela/btnConfirmar \"Confirmar\""},
        {"label", [](QWidget& j, bool apertado) {
             auto* l = new QLabel("Código de autorização", &j);
             l->setObjectName("lbTitulo");
             l->setFixedSize(apertado ? 50 : 300, 30);
         }, {}, "Janela/lbTitulo"},
        {"label on one line", [](QWidget& j, bool apertado) {
             auto* l = new QLabel("Última Consulta: 14/03/2026 09:05:07", &j);
             l->setObjectName("lbUltima");
             l->setWordWrap(true);
             l->setFixedSize(apertado ? 120 : 400, 120);
         }, {"lbUltima"}, "Janela/lbUltima"},
        {"small font", [](QWidget& j, bool apertado) {
             auto* l = new QLabel("Última Consulta: 14/03/2026 09:05:07", &j);
             l->setObjectName("lbUltima");
             QFont f = l->font();
             f.setPixelSize(apertado ? 7 : 12);
             l->setFont(f);
             l->setFixedSize(400, 30);
         }, {"lbUltima"}, "Janela/lbUltima \"Última Consulta: 14/03/2026 09:05:07\": fonte de 7 px"},
        {"heading", [](QWidget& j, bool apertado) {
             auto* t = new QTableWidget(1, 2, &j);
             t->setObjectName("DGLista");
             t->setHorizontalHeaderLabels({"UF", "Código IBGE"});
             t->setColumnWidth(1, apertado ? 40 : 200);
             t->setFixedSize(400, 100);
         }, {}, "Janela/QHeaderView coluna 1 \"Código IBGE\""},
        {"title", [](QWidget& j, bool apertado) {
             j.setWindowTitle("Orientação de Impressão");
             j.resize(apertado ? 163 : 600, 69);
         }, {}, "Janela título"},
    };
    for (const Caso& c : casos) {
        for (const bool apertado : {true, false}) {
            SCOPED_TRACE(std::string(c.nome) + (apertado ? " cut" : " with room"));
            QWidget janela(nullptr, Qt::Tool);
            janela.setObjectName("Janela");
            janela.resize(600, 200);
            c.monta(janela, apertado);
            janela.show();
            const std::string cortados = TextosCortados(&janela, c.umaLinha);
            if (apertado) {
                EXPECT_EQ(cortados.find('\n'), std::string::npos) << cortados;   // one cut text, one line
                EXPECT_EQ(cortados.rfind(c.cortado, 0), 0u) << cortados;
            } else
                EXPECT_EQ(cortados, "");
        }
    }
}

TEST(ValoresCortados, NamesAValueOutOfViewAndPassesOneShownWhole)
{
    struct Caso {
        const char* nome;
        std::function<void(QWidget&, int largura)> monta;
        const char* cortado;
    };
    const Caso casos[] = {
        {"edit", [](QWidget& j, int largura) {
             auto* e = new QLineEdit(&j);
             e->setObjectName("edtrazaosocial");
             e->setText("PADARIA D'OESTE LTDA");
             e->setFixedWidth(largura);
         }, "Janela/edtrazaosocial \"PADARIA D'OESTE LTDA\""},
        {"combo", [](QWidget& j, int largura) {
             auto* c = new QComboBox(&j);
             c->setObjectName("DBLRegimeTributario");
             c->addItems({"Lucro Real", "Simples Nacional"});
             c->setCurrentIndex(1);
             c->setFixedWidth(largura);
         }, "Janela/DBLRegimeTributario \"Simples Nacional\""},
    };
    for (const Caso& c : casos) {
        for (const bool apertado : {true, false}) {
            SCOPED_TRACE(std::string(c.nome) + (apertado ? " cut" : " with room"));
            QWidget janela(nullptr, Qt::Tool);
            janela.setObjectName("Janela");
            janela.resize(600, 200);
            c.monta(janela, apertado ? 70 : 300);
            janela.show();
            const std::string cortados = ValoresCortados(&janela);
            if (apertado)
                EXPECT_EQ(cortados.rfind(c.cortado, 0), 0u) << cortados;
            else
                EXPECT_EQ(cortados, "");
        }
    }
}
