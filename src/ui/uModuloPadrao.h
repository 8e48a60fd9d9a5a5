#pragma once
// What every module's actions share: a module is known by its name (history, log, orderings, reports),
// its table and its key column, and its actions open the list, the register (on a new row whose key
// the table's sequence gives at once, or on the list's row), store, abandon, delete with history, search
// and bind lookups the same way. The module units call these with their own texts and forms.
#include "ui/DataSourceC.h"

#include <QString>
#include <functional>

class QWidget;
class TDBLookupComboBoxC;
class TFPesquisaPadrao;

namespace zvui {

struct TModulo {
    QString Modulo;
    QString Tabela;
    QString Chave;
    // Writes an action's failure to the log (module, table and the action's name) and shows it.
    void Registra(const QString& funcao, const std::exception& e, bool mostra = true) const;
};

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
