#pragma once
// The program's data-aware field controls: an edit, a combo box, a lookup combo box, a memo, a check box
// and a radio group bound to a field of a dataset through a TDataSource. The first four carry the flags
// the register routines read (required field, caption label, duplicate check), show the caption of the
// focused field bold, and call the form's own enter and exit handlers (_OnEnter, _OnExit) after theirs.
#include "persistence/values/zvVariant.h"
#include "ui/controles/DataSourceC.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>

#include <functional>

#include <QLabel>
#include <QMenu>
#include <QAction>
class TField;

using TNotifyEvent = std::function<void(QObject* sender)>;

namespace zvui {

// What the field controls share: the binding, the flags and the caption label's style.
class TCampoC : public IControleDados {
public:
    virtual ~TCampoC() = default;

    TDataSource* DataSource() const noexcept { return FFonte; }
    const QString& DataField() const noexcept { return FCampo; }
    // The bound field, or nullptr (no data source, dataset closed, no such field).
    TField* Campo() const;

    bool _01Obrigatorio() const noexcept { return FObrigatorio; }
    void Set_01Obrigatorio(bool obrigatorio);
    QLabel* _02Titulo() const noexcept { return FTitulo; }
    void Set_02Titulo(QLabel* titulo);

    TNotifyEvent _OnEnter;
    TNotifyEvent _OnExit;

    // The text the register routines test (empty means nothing was given).
    virtual QString TextoTestado() const = 0;
    QWidget* Controle() { return FWidget; }
    void GravaCampo() override {}

protected:
    explicit TCampoC(QWidget* widget) : FWidget(widget) {}
    void LigaFonte(TDataSource* fonte, const QString& campo);
    // The field shows its value again (the record moved or the value changed elsewhere).
    virtual void Recarrega() = 0;
    // Writes a value typed by the user, putting a browsing dataset into edit state first; false when
    // the field cannot take it (read-only, no row, a value that does not convert).
    bool EscreveCampo(const Variant& valor);
    bool PodeEditar() const;
    void CampoEnter();
    void CampoExit();
    bool FEscrevendo = false;

private:
    struct TEstiloFonte {
        bool Negrito = false, Italico = false, Sublinhado = false, Riscado = false;
    };
    QWidget* FWidget;
    QPointer<TDataSource> FFonte;
    QString FCampo;
    QMetaObject::Connection FConexaoDados;
    bool FObrigatorio = false;
    QPointer<QLabel> FTitulo;
    TEstiloFonte oldStyle;
};

} // namespace zvui

class TDBEditC : public QLineEdit, public zvui::TCampoC {
    Q_OBJECT
public:
    explicit TDBEditC(QWidget* parent = nullptr);
    void SetDataSource(TDataSource* fonte, const QString& campo) { LigaFonte(fonte, campo); }

    bool _03SomenteNumeros = false;
    bool _04VerificaDuplicado = false;
    // A column that completes the duplicate check of this field (a city's name is a duplicate only in
    // the same state); empty: the check's own extra column, if any.
    QString _04VerificaDuplicadoCom;
    QString _05FormulaEntrada;   // kept with the form; no behaviour
    QString _06FormulaSaida;

    QString TextoTestado() const override { return text(); }
    void GravaCampo() override;

protected:
    void Recarrega() override;
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
};

class TDBComboBoxC : public QComboBox, public zvui::TCampoC {
    Q_OBJECT
public:
    explicit TDBComboBoxC(QWidget* parent = nullptr);
    void SetDataSource(TDataSource* fonte, const QString& campo) { LigaFonte(fonte, campo); }
    QString TextoTestado() const override { return currentText(); }

protected:
    void Recarrega() override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    bool FMudandoItens = false;
};

class TDBLookupComboBoxC : public QComboBox, public zvui::TCampoC {
    Q_OBJECT
public:
    explicit TDBLookupComboBoxC(QWidget* parent = nullptr);
    void SetDataSource(TDataSource* fonte, const QString& campo) { LigaFonte(fonte, campo); }
    // The list the choice comes from: its rows, the field shown and the key field.
    void SetListSource(TDataSource* lista, const QString& campoLista, const QString& campoChave);
    TDataSource* ListSource() const noexcept { return FLista; }
    const QString& ListField() const noexcept { return FCampoLista; }
    const QString& KeyField() const noexcept { return FCampoChave; }

    bool _04VerificaDuplicado = false;
    TNotifyEvent _OnChange;   // after every change of the chosen key

    // The chosen key; 0 or null for no choice.
    Variant KeyValue() const { return FChave; }
    void SetKeyValue(const Variant& chave);
    // Clears the choice, and the bound field while its dataset is being edited.
    void Limpar();

    QMenu* PopupMenu1 = nullptr;
    QAction* Limpar1 = nullptr;

    QString TextoTestado() const override { return currentText(); }
    // The dataset of the list (nullptr without one).
    TzvDataSet* ListaDataSet() const;

protected:
    void Recarrega() override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;

private:
    void RecarregaLista();
    void MostraChave();
    void Escolheu(int indice);
    void AlterouChave();
    QPointer<TDataSource> FLista;
    QString FCampoLista, FCampoChave;
    std::vector<Variant> FChaves;
    Variant FChave;
    bool FMontando = false;
};

class TDBMemoC : public QPlainTextEdit, public zvui::TCampoC {
    Q_OBJECT
public:
    explicit TDBMemoC(QWidget* parent = nullptr);
    void SetDataSource(TDataSource* fonte, const QString& campo) { LigaFonte(fonte, campo); }
    QString TextoTestado() const override { return toPlainText(); }

protected:
    void Recarrega() override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
};

// A check box on a Boolean field (no caption label or flags of its own).
class TDBCheckBox : public QCheckBox, public zvui::TCampoC {
    Q_OBJECT
public:
    explicit TDBCheckBox(QWidget* parent = nullptr);
    void SetDataSource(TDataSource* fonte, const QString& campo) { LigaFonte(fonte, campo); }
    QString TextoTestado() const override { return isChecked() ? QStringLiteral("True") : QStringLiteral("False"); }

protected:
    void Recarrega() override;
};

// A group of radio buttons on a text field: the chosen button's caption is the field's value.
class TDBRadioGroup : public QGroupBox, public zvui::TCampoC {
    Q_OBJECT
public:
    TDBRadioGroup(const QString& titulo, const QStringList& itens, QWidget* parent = nullptr, int colunas = 1);
    void SetDataSource(TDataSource* fonte, const QString& campo) { LigaFonte(fonte, campo); }
    QString TextoTestado() const override;
    int ItemIndex() const;
    QButtonGroup* Botoes = nullptr;

protected:
    void Recarrega() override;
};
