#pragma once
// What the form tests share: a migrated company database with the connection module on it and a
// logged-in staff member, scripted dialogs, and a way to act on a modal window of a given type.
#include "persistence/database/dmDM1.h"
#include "session/dbDMConexao.h"
#include "support/BancoTeste.h"
#include "support/DialogosRoteiro.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <memory>

namespace QuorvaneTest {

// Runs `acao` on the first modal window of type T once it is up (5 s at most; then whatever is modal
// is rejected, so a failing test never hangs). A wait the test did not use ends with the test (see
// BancoFormularios::TearDown): it would act on the next test's window. The window may not be active yet
// when `acao` runs (on a loaded machine the poll comes before the window system's activation), so `acao`
// must not depend on the keyboard focus.
template <class T>
void QuandoAbrir(std::function<void(T*)> acao)
{
    auto* tentativa = new QTimer(qApp);
    tentativa->setObjectName(QStringLiteral("QuandoAbrir"));
    tentativa->setInterval(10);
    auto passou = std::make_shared<int>(0);
    QObject::connect(tentativa, &QTimer::timeout, [tentativa, acao, passou] {
        if (auto* w = qobject_cast<T*>(QApplication::activeModalWidget())) {
            tentativa->stop();
            tentativa->deleteLater();
            acao(w);
        } else if (++*passou > 500) {
            tentativa->stop();
            tentativa->deleteLater();
            if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
                d->reject();
        }
    });
    tentativa->start();
}

inline void Escolhe(QComboBox* c, const QString& texto)
{
    const int i = c->findText(texto);
    ASSERT_GE(i, 0) << texto.toStdString();
    c->setCurrentIndex(i);
    emit c->activated(i);
}

inline void Digita(QLineEdit* e, const QString& texto)
{
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Delete);
    QTest::keyClicks(e, texto);
}

// A close request as the window manager sends it (Alt+F4, the close box): through the platform window,
// delivered at once.
inline void PedeFecharPeloGerenciador(QWidget* janela)
{
    ASSERT_NE(janela->windowHandle(), nullptr);
    janela->windowHandle()->close();
}

class BancoFormularios : public BancoTeste {
protected:
    void SetUp() override
    {
        BancoTeste::SetUp();
        if (HasFatalFailure())
            return;
        Banco().Executa("insert into funcionario (nome, usuario, senha, administrador, inativo) "
                        "values ('ANA', 'ANA', '1', true, false), ('BRUNO', 'BRUNO', '2', false, false)");
        FDM1 = std::make_unique<TDM1>();
        FConexao = std::make_unique<TDMConexao>();
        const ServidorTeste& s = Banco().Servidor();
        FConexao->DBPostgres.Server = QString::fromStdString(s.host);
        FConexao->DBPostgres.Port = QString::fromStdString(s.porta).toInt();
        FConexao->DBPostgres.Username = QString::fromStdString(s.usuario);
        FConexao->DBPostgres.Database = QString::fromStdString(Banco().Nome());
        FConexao->DBPostgres.Connect();
        ASSERT_TRUE(FConexao->VerificaFuncionario("ANA", "1"));
    }
    void TearDown() override
    {
        for (QTimer* espera : qApp->findChildren<QTimer*>(QStringLiteral("QuandoAbrir"), Qt::FindDirectChildrenOnly))
            delete espera;
        LiberaModulos();
        FConexao.reset();
        FDM1.reset();
        BancoTeste::TearDown();
    }
    // The data modules the forms created (each test file frees those it uses).
    virtual void LiberaModulos() {}

    std::unique_ptr<TDM1> FDM1;
    std::unique_ptr<TDMConexao> FConexao;
    DialogosRoteirizados FDialogos;
};

} // namespace QuorvaneTest
