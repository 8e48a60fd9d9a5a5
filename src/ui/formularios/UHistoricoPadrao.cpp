#include "ui/formularios/UHistoricoPadrao.h"

#include "platform/Dialogos.h"
#include "platform/Log.h"
#include "platform/Regional.h"
#include "platform/Relogio.h"
#include "ui/controles/DBControlesC.h"
#include "ui/controles/DBGridC.h"
#include "ui/formularios/uFuncoesFormulariosPadrao.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <memory>

namespace zvui {

void MontaHistoricoRegistro(TzvDataSet& q, const QString& tabela, const QString& chave, const QString& expressaoRegistro,
                            const QString& nomeRegistro, const QString& rotuloRegistro, int tamanhoRegistro)
{
    // The period is whole days: from midnight of the first day up to, not including, midnight after the last.
    q.SetSQL(QStringLiteral(
                 "select hr.codhistoricoregistro, hr.codfuncionario, "
                 "cast(to_char(hr.datahora, 'DD/MM/YYYY HH24:MI:SS') as varchar(20)) as datahora, fh.nome as fhnome, "
                 "hr.modulo, hr.tabelabanco, hr.codregistro, hr.sequenciaregistro, hr.informacoes, "
                 "cast(coalesce(%1, 'Excluído') as varchar(%2)) as %3, hr.tipoalteracao "
                 "from historicoregistro hr "
                 "inner join funcionario fh on fh.codfuncionario = hr.codfuncionario "
                 "left join %4 t on t.%5 = hr.codregistro "
                 "where hr.datahora >= cast(:d1 as timestamp) and hr.datahora < cast(:d2 as timestamp) "
                 "and hr.modulo = cast(:modulo as varchar) "
                 "and (cast(:tipofuncionario as varchar) = 'Todos' or hr.codfuncionario = cast(:codfuncionario as integer)) "
                 "and (cast(:tiporegistro as varchar) = 'Todos' or hr.codregistro = cast(:codigo as integer)) "
                 "order by hr.datahora, hr.codhistoricoregistro")
                 .arg(expressaoRegistro)
                 .arg(tamanhoRegistro)
                 .arg(nomeRegistro, tabela, chave));
    auto campo = [&q](const char* nome, TFieldType tipo, int tamanho, const QString& rotulo, bool visivel) {
        TField& f = q.AdicionaCampo(QLatin1String(nome), tipo, tamanho, rotulo);
        f.Visible = visivel;
        f.ReadOnly = true;
    };
    campo("codhistoricoregistro", ftInteger, 0, QStringLiteral("codhistoricoregistro"), false);
    campo("codfuncionario", ftInteger, 0, QStringLiteral("codfuncionario"), false);
    campo("datahora", ftString, 20, QStringLiteral("Data / Hora"), true);
    campo("fhnome", ftString, 41, QStringLiteral("Funcionário"), true);
    campo("modulo", ftString, 100, QStringLiteral("modulo"), false);
    campo("tabelabanco", ftString, 100, QStringLiteral("tabelabanco"), false);
    campo("codregistro", ftInteger, 0, QStringLiteral("Código"), true);
    campo("sequenciaregistro", ftInteger, 0, QStringLiteral("sequenciaregistro"), false);
    campo("informacoes", ftMemo, 0, QStringLiteral("informacoes"), false);
    q.AdicionaCampo(nomeRegistro, ftString, tamanhoRegistro, rotuloRegistro).ReadOnly = true;
    campo("tipoalteracao", ftString, 50, QStringLiteral("Operação"), true);
}

} // namespace zvui

namespace {

void Registra(const QString& modulo, const QString& funcao, const std::exception& e)
{
    zv::GravaLog(modulo, QString(), funcao, QString::fromUtf8(e.what()), true, false);
}

} // namespace

TFHistoricoPadrao::TFHistoricoPadrao(QWidget* parent) : QDialog(parent, Qt::Tool)
{
    setObjectName(QStringLiteral("FHistoricoPadrao"));
    auto* raiz = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    raiz->addWidget(PageControl1);
    TabRegistros = new QWidget;
    TabRegistros->setObjectName(QStringLiteral("TabRegistros"));
    auto* tab = new QVBoxLayout(TabRegistros);
    PageControl1->addTab(TabRegistros, QStringLiteral("Registros"));
    DGLista = new TDBGridC(TabRegistros);
    DGLista->setObjectName(QStringLiteral("DGLista"));
    DGLista->_01OrdenaPorTitulo = true;
    tab->addWidget(DGLista, 1);
    Panel1 = new QWidget(TabRegistros);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto* p1 = new QHBoxLayout(Panel1);
    tab->addWidget(Panel1);

    auto* periodo = new QGroupBox(QStringLiteral(" Filtro Período "), Panel1);
    auto* lp = new QHBoxLayout(periodo);
    lp->addWidget(new QLabel(QStringLiteral("De:"), periodo));
    dtInicial = new QDateEdit(periodo);
    dtInicial->setObjectName(QStringLiteral("dtInicial"));
    lp->addWidget(dtInicial);
    lp->addWidget(new QLabel(QStringLiteral("Até:"), periodo));
    dtFinal = new QDateEdit(periodo);
    dtFinal->setObjectName(QStringLiteral("dtFinal"));
    lp->addWidget(dtFinal);
    for (QDateEdit* d : {dtInicial, dtFinal}) {
        d->setDisplayFormat(QString::fromLatin1(zv::Regional::FormatoDataCurta));
        d->setCalendarPopup(true);
    }
    btnFiltroData = new QPushButton(QStringLiteral("Filtrar"), periodo);
    btnFiltroData->setObjectName(QStringLiteral("btnFiltroData"));
    btnFiltroData->setAutoDefault(false);
    lp->addWidget(btnFiltroData);
    p1->addWidget(periodo);

    rgUsuario = new QGroupBox(QStringLiteral(" Filtro Usuário "), Panel1);
    rgUsuario->setObjectName(QStringLiteral("rgUsuario"));
    auto* lu = new QVBoxLayout(rgUsuario);
    rbLogado = new QRadioButton(QStringLiteral("Logado"), rgUsuario);
    rbTodosUsuarios = new QRadioButton(QStringLiteral("Todos"), rgUsuario);
    lu->addWidget(rbLogado);
    lu->addWidget(rbTodosUsuarios);
    p1->addWidget(rgUsuario);
    rgFiltroRegistro = new QGroupBox(QStringLiteral("Filtro Registro "), Panel1);
    rgFiltroRegistro->setObjectName(QStringLiteral("rgFiltroRegistro"));
    auto* lr = new QVBoxLayout(rgFiltroRegistro);
    rbSelecionado = new QRadioButton(QStringLiteral("Selecionado"), rgFiltroRegistro);
    rbTodosRegistros = new QRadioButton(QStringLiteral("Todos"), rgFiltroRegistro);
    lr->addWidget(rbSelecionado);
    lr->addWidget(rbTodosRegistros);
    p1->addWidget(rgFiltroRegistro);
    auto* pesquisa = new QGroupBox(QStringLiteral(" Pesquisa "), Panel1);
    auto* lq = new QVBoxLayout(pesquisa);
    edtFiltro = new QLineEdit(pesquisa);
    edtFiltro->setObjectName(QStringLiteral("edtFiltro"));
    lq->addWidget(edtFiltro);
    p1->addWidget(pesquisa, 1);

    dsHistoricoRegistro = new TDataSource(this);
    dsHistoricoRegistro->setObjectName(QStringLiteral("dsHistoricoRegistro"));
    DGLista->SetDataSource(dsHistoricoRegistro);

    connect(btnFiltroData, &QPushButton::clicked, this, [this] { FiltrarHistoricoRegistro(); });
    connect(rbTodosUsuarios, &QRadioButton::clicked, this, [this] { rgUsuarioClick(); });
    connect(rbLogado, &QRadioButton::clicked, this, [this] { rgUsuarioClick(); });
    connect(rbSelecionado, &QRadioButton::clicked, this, [this] { rgFiltroRegistroClick(); });
    connect(rbTodosRegistros, &QRadioButton::clicked, this, [this] { rgFiltroRegistroClick(); });
    connect(edtFiltro, &QLineEdit::textChanged, this,
            [this](const QString& t) { PesquisaFiltrarLista(DGLista, dsHistoricoRegistro, t, 1); });
    connect(DGLista, &TDBGridC::DuploClique, this, [this] { VisualizaHistorico(); });
    resize(900, 520);
}

void TFHistoricoPadrao::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        close();
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

void TFHistoricoPadrao::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    try {
        const QDate hoje = zv::Agora().date();
        dtInicial->setDate(QDate(hoje.year(), hoje.month(), 1));
        dtFinal->setDate(QDate(hoje.year(), hoje.month(), hoje.daysInMonth()));
        rbLogado->setChecked(true);
        rbSelecionado->setChecked(true);
        FiltrarHistoricoRegistro();
    } catch (const std::exception& ex) {
        Registra(QStringLiteral("TFHistoricoPadrao"), QStringLiteral("FormShow"), ex);
    }
}

void TFHistoricoPadrao::FiltrarHistoricoRegistro()
{
    try {
        edtFiltro->clear();
        TzvDataSet* q = dsHistoricoRegistro->DataSet();
        if (!q)
            return;
        q->Close();
        const QString formato = QStringLiteral("yyyy-MM-dd 00:00:00");
        q->ParamByName(QStringLiteral("d1")).SetAsString(dtInicial->date().toString(formato));
        q->ParamByName(QStringLiteral("d2")).SetAsString(dtFinal->date().addDays(1).toString(formato));
        q->ParamByName(QStringLiteral("modulo")).SetAsString(modulo);
        q->ParamByName(QStringLiteral("codigo")).SetAsInteger(CodigoSelecionado);
        q->ParamByName(QStringLiteral("codfuncionario")).SetAsInteger(zvui::CodFuncionarioLogado());
        q->ParamByName(QStringLiteral("tipofuncionario"))
            .SetAsString(rbTodosUsuarios->isChecked() ? QStringLiteral("Todos") : QStringLiteral("Logado"));
        q->ParamByName(QStringLiteral("tiporegistro"))
            .SetAsString(rbTodosRegistros->isChecked() ? QStringLiteral("Todos") : QStringLiteral("Selecionado"));
        q->Open();
    } catch (const std::exception& e) {
        Registra(QStringLiteral("FHistoricoPadrao"), QStringLiteral("FiltrarHistoricoRegistro"), e);
    }
}

void TFHistoricoPadrao::rgUsuarioClick()
{
    try {
        if (rbTodosUsuarios->isChecked()
            && !zv::SolicitaAutorizacaoADM(0, QStringLiteral("Histórico de Todos os Usuários"), objectName()))
            rbLogado->setChecked(true);
        FiltrarHistoricoRegistro();
    } catch (const std::exception& e) {
        Registra(QStringLiteral("TFHistoricoPadrao"), QStringLiteral("rgUsuarioClick"), e);
    }
}

void TFHistoricoPadrao::rgFiltroRegistroClick()
{
    try {
        zv::ExibeMensagem(rbSelecionado->isChecked() ? QStringLiteral("Será Exibido o Histórico do Item Selecionado na Lista Principal!")
                                                     : QStringLiteral("Será Exibido o Histórico de todos os Itens deste Módulo!"),
                          zv::TAPressioneESC);
        FiltrarHistoricoRegistro();
    } catch (const std::exception& e) {
        Registra(QStringLiteral("TFHistoricoPadrao"), QStringLiteral("rgFiltroRegistroClick"), e);
    }
}

void TFHistoricoPadrao::VisualizaHistorico()
{
    auto visualiza = std::make_unique<TFVisualizaHistoricoRegistro>(this);
    visualiza->dbmHistorico->SetDataSource(dsHistoricoRegistro, QStringLiteral("informacoes"));
    visualiza->exec();
}

TFVisualizaHistoricoRegistro::TFVisualizaHistoricoRegistro(QWidget* parent) : QDialog(parent, Qt::Tool)
{
    setObjectName(QStringLiteral("FVisualizaHistoricoRegistro"));
    setWindowTitle(QStringLiteral("Visualizar"));
    auto* raiz = new QVBoxLayout(this);
    dbmHistorico = new TDBMemoC(this);
    dbmHistorico->setObjectName(QStringLiteral("dbmHistorico"));
    dbmHistorico->setLineWrapMode(QPlainTextEdit::NoWrap);
    raiz->addWidget(dbmHistorico, 1);
    auto* rodape = new QLabel(QStringLiteral("Pressione ESC para Sair"), this);
    rodape->setAlignment(Qt::AlignCenter);
    raiz->addWidget(rodape);
    resize(600, 420);
}
