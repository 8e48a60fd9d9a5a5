#pragma once
// What every module's actions share: a module is known by its name (history, log, orderings, reports),
// its table and its key column, and its actions open the list, the register (on a new row whose key
// the table's sequence gives at once, or on the list's row), store, abandon, delete with history, search
// and bind lookups the same way. The module units call these with their own texts and forms.
#include "platform/FuncoesUteis.h"
#include "ui/controles/DataSourceC.h"

#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

class QWidget;
class TDBLookupComboBoxC;
class TFHistoricoPadrao;
class TFPesquisaPadrao;

namespace zvui {

struct TModulo {
    QString Modulo;
    QString Tabela;
    QString Chave;
    // Writes an action's failure to the log (module, table and the action's name) and shows it.
    void Registra(const QString& funcao, const std::exception& e, bool mostra = true) const;
};

// Runs one of the module's actions: what it throws is logged under the action's name and shown.
void Executa(const TModulo& m, const QString& funcao, const std::function<void()>& acao);

// A module's modal form: the module's pointer knows it while it lives; `usa` fills it and shows it (exec,
// or the search that shows it); then it is freed with the memory it held.
template <class TForm, class Usa>
void UsaForm(QPointer<TForm>& global, Usa&& usa)
{
    auto form = std::make_unique<TForm>();
    global = form.get();
    usa(*form);
    form.reset();
    zv::LiberaMemoria();
}

// The module's history, opened on the list's current row; `cria` makes the module's history form over
// the history query.
void ExibeHistorico(const TModulo& m, TDataSource* lista, const QString& expressaoRegistro, const QString& nomeRegistro,
                    const QString& rotuloRegistro, int tamanhoRegistro,
                    const std::function<std::unique_ptr<TFHistoricoPadrao>(TzvDataSet&)>& cria);

// The register query reopened on a new row (key from the sequence) or on the list's current row.
void NovoRegistro(const TModulo& m, TzvDataSet& tabela);
// False (with "Não Existe Informação A Ser Alterada!") when the list is empty.
bool AbreRegistroDaLista(const TModulo& m, TzvDataSet& tabela, TDataSource* lista);
// The save action of a register: required fields, duplicates, then Gravar.
// True when the change was stored.
bool GravaCadastro(const TModulo& m, TzvDataSet& tabela, QWidget* form, TDataSource* listaChamada, bool fechar,
                   const QString& campoExtra = QString());
// The cancel action: Cancelar, the change dropped, the form closed.
void CancelaCadastro(const TModulo& m, TzvDataSet& tabela, QWidget* form);
// Deletion of the list's current row after the user's confirmation: its history and the deletion in one
// transaction; the list then stands on the row before.
// `naTransacao` runs after the deletion inside its transaction (to keep what depends on the row in order).
void ExcluiRegistro(const TModulo& m, TzvDataSet& tabela, TDataSource* lista,
                    const QString& mensagemFalha = QStringLiteral("Não Foi Possível Excluir o Registro Selecionado!"),
                    const std::function<void()>& naTransacao = {});
// Binds a lookup to the module's lookup list (opened, or refreshed); disabled on a read-only field.
void ListaLookup(TzvDataSet& lista, TDataSource* fonteLista, TDBLookupComboBoxC* combo, const QString& campoLista,
                 const QString& campoChave);
// Shows a search form and puts the chosen key into the calling list or lookup.
void PesquisaNaLista(const TModulo& m, TFPesquisaPadrao& form, TDataSource* lista);
void PesquisaNoLookup(const TModulo& m, TFPesquisaPadrao& form, TDBLookupComboBoxC* combo);

} // namespace zvui
