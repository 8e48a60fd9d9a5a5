#pragma once
// Server-side paging of a list query: the base SQL, a search condition from a text typed by the user
// (its values bound as parameters), the count of matching rows, the sort on the server and one page
// fetched with LIMIT and OFFSET, shown through the labels, page buttons and combo boxes a list form
// hands it.
#include "persistence/database/zvDataSet.h"
#include "ui/controles/uCondicaoSQL.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

using TFeriPreencherParametros = std::function<void()>;
using TFeriDepoisdeAbrirLista = std::function<void()>;

class TPaginacao : public QObject {
    Q_OBJECT
public:
    explicit TPaginacao(QObject* parent = nullptr);
    ~TPaginacao() override;

    TzvDataSet* Query = nullptr;
    void SetLbRegistros(QLabel* l) { FLbRegistros = l; }
    void SetLbPagina(QLabel* l) { FLbPagina = l; }
    void SetCbCampoPesquisa(QComboBox* cb);
    void SetCbOperadorPesquisa(QComboBox* cb);
    void SetEdtPesquisa(QLineEdit* edt);
    void SetCbLimit(QComboBox* cb);
    void SetBtnPg(int slot, QAbstractButton* botao);   // slot 1 to 5
    QAbstractButton* BtnPg(int slot) const;

    TFeriPreencherParametros PreencherParametros;
    TFeriDepoisdeAbrirLista DepoisAbrirLista;
    QString FundoEdtPesquisa;
    QString CampoPesquisar = QStringLiteral("Todos");
    QString OperadorPesquisa;
    QString TextoPesquisar;
    QString CampoOrdenacao;
    QString TextoTotalRegistros;
    QString TextoTotalPagina;
    QString TextoCampoOrdenado;
    int ItensPorPaginaDefault = 0;

    QString SqlOriginal;
    int TotalRegistros = 0;
    int PaginaAtual = 0;
    int PaginaTotal = 0;
    int RegistroInicial = 0;
    int RegistroFinal = 0;
    int ItensPorPagina() const { return GetItensPorPagina(); }
    QString CampoPesquisaPadrao, OperadorPadrao, OrdenacaoPadrao;

    void AbrirLista();
    void AdicionaPesquisa();
    void Ir_Primeira(QObject* sender = nullptr);
    void Ir_Anterior(QObject* sender = nullptr);
    void Ir_Proxima(QObject* sender = nullptr);
    void Ir_Ultima(QObject* sender = nullptr);
    void RestoreSqlQuery();
    int GetItensPorPagina() const;

    // The handlers installed on the controls.
    void IrParaPagina(int pagina);
    void LimiteAlterado();
    void PreencherOperadores();
    void OperadorAlterado();

    // The operators offered for a field type (empty for Boolean and other types).
    static QStringList OperadoresDoTipo(TFieldType tipo);
    // The search condition of the text as AbrirLista adds it (empty when the text gives none).
    TCondicaoSQL MontaPesquisa(const QString& texto) const;

    // Value tests of the search text.
    static bool EhNumero(const QString& texto);
    static bool EhData(const QString& texto);
    static bool EhBooleano(const QString& texto);
    static QString TextoParaBooleano(const QString& texto);
    // The search text's items: split at "*" and blanks, a part between "|" kept whole.
    static QStringList Itens(const QString& texto);

private:
    void AplicarPadroes();
    void ContarRegistros();
    void CalcularTotais();
    void AtualizarTextos();
    void AtualizarBotoes();
    void PreencherCampos();
    QString Origem(const TField& f) const;
    QString MontarComparacao(const QString& coluna, const QString& parametro, int& contador) const;

    QPointer<QLabel> FLbRegistros, FLbPagina;
    QPointer<QComboBox> FCbCampoPesquisa, FCbOperadorPesquisa, FCbLimit;
    QPointer<QLineEdit> FEdtPesquisa;
    std::array<QPointer<QAbstractButton>, 5> FBotoes;
};
