#pragma once
// The routines every register, list and search form shares, called by the module units with their own
// table, key and module name: required fields, duplicate checks, the key sequence, the change history,
// the per-employee form layout (tables configuracaoformulario and configuracaoformulariolistas), the
// in-memory search of a list, saved orderings, the column pickers and editor, and the search results put
// back into a list or a lookup. They work on the shared queries of DMConexao for the staff member of
// DMConexao.QFuncionarioLogado. A form is known by its object name ("FListaCidade", …).
#include "persistence/database/zvDataSet.h"

#include <QString>
#include <QStringList>

class QWidget;
class TDataSource;
class TDBGridC;
class TDBLookupComboBoxC;
class TField;

// False (with the message and the focus on the control) when a required control of the form is empty,
// and when the form's register (its "DSTabela") is only browsing.
bool VerificaCamposObrigatorios(QWidget* Form);
// Tests every duplicate-checked control of the form against the other rows of the table; false at the
// first value another row already holds.
bool VerificaRegistroExistente(const QString& Tabela, const QString& CampoChave, const QString& CampoExtra, QWidget* Form);
bool TestaCampoDuplicado(const QString& Tabela, TField* CampoExtra, TField& CampoChave, TField& CampoTestado);
// Moves the table's key sequence up to the highest key when a key was written past it; never back, so a
// key once handed out is never handed out again.
void AtualizaSequencia(const QString& Tabela, const QString& CampoChave);
// Writes one change-history row (Tipo 0 insertion, 1 alteration, 2 exclusion) on the main connection,
// inside the caller's transaction when there is one. An alteration that changed no field writes nothing.
void GravaHistoricoRegistro(TzvDataSet& DataSet, const QString& Modulo, const QString& Tabela, int CodRegistro,
                            int SequenciaRegistro, int Tipo);
// Stores the register's pending change and its history in one transaction (neither without the other),
// closes the form with the success message when Fechar is set, and puts the calling list on the stored
// row. Never raises: a failure is logged and shown, the change stays pending on the form, and the result
// is false.
bool Gravar(TDataSource* ListaChamada, const QString& Modulo, const QString& Tabela, TzvDataSet& DataSet,
            const QString& CampoChave, QWidget* Form, bool Fechar);
// Abandons a register change: "Operação Cancelada Com Sucesso!".
void Cancelar(const QString& Modulo, const QString& Tabela, TzvDataSet& DataSet, const QString& CampoChave);

void AbreConfiguracaoFormulario(const QString& Formulario);
void AbreListasFormulario(const QString& NomeLista);
// Saves (and restores) the layout of the form's data-aware grids for the logged-in employee: column set,
// font size, bold, sort; and the last ordering applied on the form.
void SalvaConfiguracaoFormulario(QWidget* Form, int CodigoUltimaOrdenacao);
void CarregaConfiguracaoFormulario(QWidget* Form, int& CodigoUltimaOrdenacao);

// The in-memory search of a list: Tipo 0 searches the sorted columns, 1 every visible column for every
// word ("*" and blanks separate words; "|…|" keeps one).
void PesquisaFiltrarLista(TDBGridC* Grid, TDataSource* DS, const QString& Texto, int Tipo);
// Saved orderings of a module's lists.
void CarregaOrdenacaoLista(const QString& Modulo, TzvDataSet& QOrdenacao, TDBLookupComboBoxC* Lookup,
                           int& CodigoUltimaOrdenacao, TDBGridC* Grid);
void AplicaOrdenacao(bool PosicionaInicio, TDBLookupComboBoxC* Lookup, TDBGridC* Grid, int& CodigoUltimaOrdenacao);
// The grid's visible columns as rows campo, caption, tipo (the filter picker's list).
void MontaCamposPesquisa(TzvDataSet& Query, TDBGridC* Grid);
void EditarColunasLista(const QString& Modulo, TDBGridC* Grid);
// A search result put into a list (located by its key) or into a lookup and its field.
void PesquisaPadrao(const QString& CampoChave, int Codigo, TDataSource* Lista);
void PesquisaPadrao(int Codigo, TDBLookupComboBoxC* Lookup);
// Reopens the register's query with its parameters taken from the list's current row.
void PreencheParametro(TDataSource* Cadastro, TDataSource* Lista);
QStringList ListaString(const QString& Texto, const QString& Delimitadores);
void HabilitaDicas(QWidget* Form);
void ChamaSugestao();

namespace zvui {
// The sort of a dataset as the forms write it ("nomecidade DESC , uf"), and back.
QString OrdenacaoDe(const TzvDataSet& ds);
void DefineOrdenacao(TzvDataSet& ds, const QString& ordenacao);
// The field names of a sort text, without directions.
QStringList CamposDaOrdenacao(const QString& ordenacao);
// Takes the focus away from the form's current control, so that a value being typed reaches its field.
void LiberaFoco(QWidget* form);
// The key a new row of the table takes from its sequence (on the dataset's connection).
int ProximaChave(TzvDataSet& DataSet, const QString& Tabela, const QString& CampoChave);
// The logged-in staff member.
int CodFuncionarioLogado();
} // namespace zvui
