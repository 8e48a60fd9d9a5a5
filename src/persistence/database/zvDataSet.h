#pragma once
// The in-memory dataset over a query: what forms, data modules, the migration runner and the generic data
// access use where the family's code had a database component's query.
//
// - A statement with ":nome" parameters (bound as values, never written into the text), opened or
//   executed on a TzvConexao; automatic preparation for statements that run again and again.
// - Fields by name (without regard to case) and by index, with display labels and type tags
//   ("TStringField", "TIntegerField", …); persistent fields can fix the names and types in advance.
// - Browse, edit and insert states with old values; changes written at once or, with CachedUpdates,
//   kept until ApplyUpdates (all in one transaction, or one savepoint inside a caller's transaction)
//   or CancelUpdates. Writes go to one table (UpdatingTable, or the first table after FROM) by its key
//   (KeyFields, or the table's primary key); a change without a key is refused, never sent unfiltered.
//   A new row's INSERT holds every column given a value, a null given on purpose included (it is
//   stored as null, not as the column's default); a null key and a column never given a value are
//   left out, so the key's sequence and the table's defaults fill them. The stored row is read back
//   (generated keys and defaults included).
// - DefaultValues: a new row starts with the constant defaults of its table's columns.
// - In-memory sort (IndexFieldNames "a;b DESC"), filter ("nome like '%ana%' and (x = 1 or y <> 2)",
//   optionally without regard to case) and Locate; the rows are not fetched again.
//
// Rows read from the server stay in libpq's result and are converted only when a field is read, so a
// large read costs little more than the result itself.
#include "persistence/database/zvConexao.h"
#include "persistence/values/zvResultado.h"
#include "persistence/values/zvTipoCampo.h"
#include "persistence/values/zvVariant.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

enum TDataSetState { dsInactive, dsBrowse, dsEdit, dsInsert };
enum TUpdateStatus { usUnmodified, usModified, usInserted, usDeleted };
enum TLocateOption { loCaseInsensitive = 1, loPartialKey = 2 };
using TLocateOptions = int;

class TzvDataSet;

// Raised for misuse of a dataset (a field or parameter that does not exist, editing an empty or inactive
// dataset, a change without a key…), with the message the family's database components gave.
class EzvDataSet : public Exception {
public:
    using Exception::Exception;
};

// One parameter of a statement.
class TzvParametro {
public:
    QString Name;                   // lower case
    TFieldType DataType = ftUnknown;
    Variant Value;                  // Empty or Null binds SQL null

    bool IsNull() const { return Value.IsNullOrEmpty(); }
    void Clear() { Value = Variant::Null(); }
    void SetValue(const Variant& v) { Value = v; }
    void SetAsString(const QString& v) { DataType = ftString; Value = v; }
    void SetAsInteger(int v) { DataType = ftInteger; Value = v; }
    void SetAsLargeInt(int64_t v) { DataType = ftLargeint; Value = Variant(static_cast<long long>(v)); }
    void SetAsFloat(double v) { DataType = ftFloat; Value = v; }
    void SetAsCurrency(::Currency v) { DataType = ftCurrency; Value = v; }
    void SetAsBoolean(bool v) { DataType = ftBoolean; Value = v; }
    void SetAsDate(TDate v) { DataType = ftDate; Value = v; }
    void SetAsTime(TTime v) { DataType = ftTime; Value = v; }
    void SetAsDateTime(TDateTime v) { DataType = ftDateTime; Value = v; }
    void SetAsBytes(const QByteArray& v) { DataType = ftBlob; Value = v; }
};

// One column of a dataset; its value is that of the dataset's current row.
class TField {
public:
    const QString& FieldName() const noexcept { return FNome; }
    QString DisplayLabel;
    bool ReadOnly = false;
    bool Required = false;
    bool Visible = true;
    TFieldType DataType() const noexcept { return FTipo; }
    int Size() const noexcept { return FTamanho; }
    int Index() const noexcept { return FIndice; }
    QString ClassName() const { return zv::NomeClasseCampo(FTipo); }   // the type tag
    TzvDataSet* DataSet() const noexcept { return FDataSet; }
    // The table column behind the field (empty for computed and joined columns until the dataset knows
    // its updating table).
    const QString& Origem() const noexcept { return FOrigem; }

    bool IsNull() const;
    Variant Value() const;          // Null when null
    Variant OldValue() const;       // the value before the pending change of the current row
    QString AsString() const;       // "" for null; as people read it (decimal comma, dd/MM/yyyy, True/False)
    int32_t AsInteger() const;      // 0 for null
    int64_t AsLargeInt() const;
    double AsFloat() const;
    ::Currency AsCurrency() const;
    bool AsBoolean() const;         // false for null
    TDateTime AsDateTime() const;   // 0 for null
    TDate AsDate() const { return TDate(AsDateTime()); }
    TTime AsTime() const { return TTime(AsDateTime()); }
    QByteArray AsBytes() const;     // bytea decoded; text as UTF-8

    // Writing needs the dataset in edit or insert state; the value is converted to the field's type.
    void SetValue(const Variant& v);
    void Clear() { SetValue(Variant::Null()); }
    void SetAsString(const QString& v) { SetValue(Variant(v)); }
    void SetAsInteger(int v) { SetValue(Variant(v)); }
    void SetAsFloat(double v) { SetValue(Variant(v)); }
    void SetAsBoolean(bool v) { SetValue(Variant(v)); }
    void SetAsDateTime(TDateTime v) { SetValue(Variant(v)); }

    // The server's text of the value when the current row is one read and not changed since; false
    // otherwise (then read Value()). For fast copying of large results.
    bool TextoBruto(const char*& texto, int& tamanho) const;

private:
    friend class TzvDataSet;
    TzvDataSet* FDataSet = nullptr;
    QString FNome;
    QString FOrigem;
    TFieldType FTipo = ftUnknown;
    int FTamanho = 0;
    int FIndice = 0;
    int FColuna = -1;            // column of the result, -1 when the result does not have it
    unsigned FTabelaOid = 0;
    int FColunaTabela = 0;
    bool FPersistente = false;
    friend class TzvLinhaDataSet;
    friend class TzvLeitorDataSet;
};

struct TzvFormaInsercao;

// The AFTER triggers of a table for one kind of change (insert or update): what their functions are
// written in and their source. Their writes are invisible to the statement that fires them, so a row
// read back in that statement is stale when they write the table or one the read joins.
struct TzvGatilhosApos {
    struct TFuncao {
        QString Linguagem;   // pg_language.lanname
        QString Fonte;       // pg_proc.prosrc
    };
    QString Tabela;                 // the table's own name (pg_class.relname)
    std::vector<TFuncao> Funcoes;   // one per trigger
    bool Desconhecidos = false;     // the catalog's answer could not be read: assume the worst

    bool Existem() const noexcept { return Desconhecidos || !Funcoes.empty(); }
    // Whether some trigger may write the table itself or one of aJuntadas (the other tables the read-back
    // select reads). Only SQL and PL/pgSQL sources are read, and a mere mention of a name as a word
    // counts, comments and literals included; dynamic SQL counts as anything. aJuntadasConhecidas false:
    // the tables the read joins are not known, so any trigger may change what it reads.
    bool PodemMudarALeitura(const QStringList& aJuntadas, bool aJuntadasConhecidas) const;
};

class TzvDataSet {
public:
    explicit TzvDataSet(TzvConexao* conexao = nullptr);
    ~TzvDataSet();
    TzvDataSet(const TzvDataSet&) = delete;
    TzvDataSet& operator=(const TzvDataSet&) = delete;

    TzvConexao* Connection() const noexcept { return FConexao; }
    void SetConnection(TzvConexao* conexao);   // closes the dataset

    const QString& SQL() const noexcept { return FSQL; }
    void SetSQL(const QString& sql);           // closes the dataset; parameters rebuilt (same names keep their values)
    void ClearSQL() { SetSQL(QString()); }

    bool CachedUpdates = false;
    bool DefaultValues = false;
    bool AutoPrepare = false;     // prepared on the connection from the first run, not the second
    QString UpdatingTable;        // empty: the first table after FROM
    QString KeyFields;            // "a;b"; empty: the table's primary key

    // Parameters, in the order of their first use in the statement.
    std::vector<TzvParametro>& Params() noexcept { return FParams; }
    int ParamCount() const noexcept { return static_cast<int>(FParams.size()); }
    TzvParametro* FindParam(const QString& nome);
    TzvParametro& ParamByName(const QString& nome);   // raises "Parameter 'x' not found"
    void ClearParamValues();

    // Persistent fields: declared before opening, they fix the field list and types; each must be
    // delivered by the statement.
    TField& AdicionaCampo(const QString& nome, TFieldType tipo, int tamanho = 0, const QString& rotulo = QString());
    void RemoveCampos();

    void Open();
    void Close();
    void ExecSQL();               // runs the statement (several ones when it has no parameters)
    void Refresh();               // reopens, keeping the position by key when it can
    bool Active() const noexcept { return FState != dsInactive; }
    int64_t RowsAffected() const noexcept { return FLinhasAfetadas; }

    int FieldCount() const noexcept { return static_cast<int>(FCampos.size()); }
    TField* Fields(int i) const;
    TField* FindField(const QString& nome) const;     // nullptr when absent
    TField& FieldByName(const QString& nome) const;   // raises "Field 'x' not found"
    QStringList FieldNames() const;

    // Navigation over the visible rows (sorted and filtered).
    void First();
    void Next();
    void Prior();
    void Last();
    int MoveBy(int n);
    bool Eof() const noexcept { return FEof; }
    bool Bof() const noexcept { return FBof; }
    bool IsEmpty() const noexcept { return FVisiveis.empty() && FState != dsInsert; }
    int RecordCount() const noexcept { return static_cast<int>(FVisiveis.size()); }
    int RecNo() const noexcept;   // 1-based; 0 when empty
    void SetRecNo(int recNo);

    TDataSetState State() const noexcept { return FState; }
    void Edit();
    void Insert();
    void Append();
    void Post();
    void Cancel();
    void Delete();
    bool Modified() const noexcept { return FModificado; }

    // Cached updates.
    bool UpdatesPending() const;
    TUpdateStatus UpdateStatus() const;
    void ApplyUpdates();          // writes every pending change, then CommitUpdates
    void CommitUpdates();         // forgets the pending changes as written
    void CancelUpdates();         // undoes every pending change

    // In-memory sort, filter and search.
    const QString& IndexFieldNames() const noexcept { return FIndexFieldNames; }
    void SetIndexFieldNames(const QString& campos);
    const QString& Filter() const noexcept { return FFiltro; }
    void SetFilter(const QString& expressao);   // raises on a malformed expression
    bool Filtered() const noexcept { return FFiltrado; }
    void SetFiltered(bool filtrado);
    bool FilterCaseInsensitive = false;
    bool Locate(const QString& campos, const std::vector<Variant>& valores, TLocateOptions opcoes = 0);
    bool Locate(const QString& campo, const Variant& valor, TLocateOptions opcoes = 0)
    {
        return Locate(campo, std::vector<Variant>{valor}, opcoes);
    }

    // Controls are told of changes unless disabled.
    void DisableControls() noexcept { ++FControlesDesligados; }
    void EnableControls();
    bool ControlsDisabled() const noexcept { return FControlesDesligados > 0; }
    // Called after every change of rows, position or state while controls are enabled.
    std::function<void()> OnMudanca;
    // More listeners of the same (grids): an id to remove it with.
    int AdicionaObservador(std::function<void()> observador);
    void RemoveObservador(int id);

    // A visible row's value without moving to it (row from 0, in the visible order); the row being
    // edited shows its pending values (a new row appears once posted).
    Variant ValorVisivel(int linha, int campo) const;
    // The same as people read it (AsString's form).
    QString TextoVisivel(int linha, int campo) const;

    // The result as the server sent it (empty before Open).
    const TzvResultado& Resultado() const noexcept { return FResultado; }

    // Text of a value for the server (numbers with ".", dates "yyyy-MM-dd hh:mm:ss", bytea in hex);
    // false for null.
    static bool TextoParaServidor(const Variant& valor, TFieldType tipo, QByteArray& saida);

    // What a new row of the table behind aSelect (a plain "select <columns> from <table>") needs to go in
    // without a dataset: its fields, which of them a dataset opened on aSelect would write, and their
    // kinds. Read once per connection session and statement text (one select that returns no row).
    static std::shared_ptr<const TzvFormaInsercao> FormaInsercao(TzvConexao& conexao, const QString& aSelect);
    // The statement ApplyUpdates would send for the pending change of the current row (posted first),
    // with the server's text of each parameter (null where null); empty when the row has no pending
    // change or nothing in it differs from what was read. Nothing is sent and the change stays pending.
    // aGatilhos: the table's AFTER triggers for that kind of change (never null).
    QString ComandoPendente(std::vector<QByteArray>& aTextos, std::vector<bool>& aNulos,
                            std::shared_ptr<const TzvGatilhosApos>& aGatilhos);

private:
    friend class TField;
    friend class TzvLeitorDataSet;
    struct TLinha;
    struct TMetadados;
    class TFiltro;   // zvDataSetFiltro.cpp
    struct TApagaFiltro {
        void operator()(TFiltro* filtro) const noexcept;
    };
    using PFiltro = std::unique_ptr<TFiltro, TApagaFiltro>;
    PFiltro CompilaFiltro(const QString& expressao) const;

    void Executa(bool abrir);
    void MontaCampos();
    void Reindexa();
    void Posiciona(int indiceVisivel);
    void Notifica();
    void GaranteNavegavel() const;
    int LinhaAtual() const noexcept;
    const Variant* ValorSobreposto(const TField& campo) const;
    Variant ValorDaLinha(int linha, const TField& campo) const;
    Variant ValorOriginal(int linha, const TField& campo) const;
    void DefineValor(TField& campo, const Variant& valor);
    std::vector<Variant> ValoresDaLinha(int linha) const;
    void PreencheValoresPadrao(std::vector<Variant>& valores);
    void AplicaLinha(int linha);
    // The statement that writes a pending row, with its parameters; the fields an insert gives back, in
    // the order of its RETURNING. Empty when an update changes nothing.
    QString MontaComando(int linha, std::vector<QByteArray>& textos, std::vector<bool>& nulos,
                         std::vector<const TField*>& retornados);
    std::shared_ptr<const TMetadados> Metadados(bool recarregar = false);
    QString TabelaDeAtualizacao() const;
    std::vector<const TField*> CamposChave(const TMetadados& meta) const;
    std::vector<std::pair<int, bool>> ResolveOrdem(const QString& campos, bool exigeCampos) const;
    int CompareLinhas(int a, int b) const;
    bool PassaFiltro(int linha) const;

    TzvConexao* FConexao = nullptr;
    QString FSQL;
    TzvSqlTraduzido FTraduzido;
    std::vector<TzvParametro> FParams;

    TzvResultado FResultado;
    int64_t FLinhasAfetadas = 0;
    std::vector<std::unique_ptr<TField>> FCampos;
    mutable QHash<QString, int> FIndiceCampos;   // lower-case name → field, built on first look-up
    bool FTemPersistentes = false;

    std::vector<TLinha> FLinhas;       // every row, deleted ones included while their deletion is pending
    std::vector<int> FVisiveis;        // the rows shown, in order
    int FPos = -1;                     // index into FVisiveis
    bool FEof = true, FBof = true;
    TDataSetState FState = dsInactive;
    std::vector<Variant> FBuffer;      // the row being edited or inserted
    std::vector<bool> FDefinidos;      // the fields of FBuffer given a value since Insert
    int FPosInsercao = -1;             // where a new row goes in FVisiveis
    bool FModificado = false;

    QString FIndexFieldNames;
    std::vector<std::pair<int, bool>> FOrdem;   // field index, descending
    QString FFiltro;
    bool FFiltrado = false;
    PFiltro FFiltroCompilado;
    int FControlesDesligados = 0;
    std::vector<std::pair<int, std::function<void()>>> FObservadores;
    int FProximoObservador = 1;
    std::shared_ptr<const TMetadados> FMetadados;
};

namespace zv {
// Every statement a dataset sends, as written (":nome" parameters) with the values bound, when set: the
// database component's SQL monitor. Set it before statements run; nothing in the program sets it.
extern std::function<void(const QString& sql, const std::vector<TzvParametro>& params)> MonitorSQL;

// The data type of a PostgreSQL type OID (and the size, for character types with a length).
TFieldType TipoDoOid(unsigned oid, int modificador, int& tamanho);
} // namespace zv

// The rows of a libpq result as the record mapping reads them (the fastest path: straight from the
// server's text).
class TzvLeitorResultado : public izvResultado {
public:
    explicit TzvLeitorResultado(const TzvResultado& resultado);
    int QtdColunas() const override { return FResultado.Colunas(); }
    QString NomeColuna(int aColuna) const override { return FResultado.NomeColuna(aColuna); }
    int IndiceColuna(const QString& aNome) const override;
    TFieldType TipoColuna(int aColuna) const override { return FTipos[static_cast<size_t>(aColuna)]; }
    unsigned OidColuna(int aColuna) const override { return FResultado.TipoColuna(aColuna); }
    int QtdLinhas() const override { return FResultado.Linhas(); }
    bool IsNull(int aLinha, int aColuna) const override { return FResultado.EhNulo(aLinha, aColuna); }
    QString Texto(int aLinha, int aColuna) const override;
    QByteArray Bytes(int aLinha, int aColuna) const override;
    int64_t Inteiro(int aLinha, int aColuna) const override;
    double Real(int aLinha, int aColuna) const override;
    TDateTime DataHora(int aLinha, int aColuna) const override;
    Variant Valor(int aLinha, int aColuna) const override;

private:
    TzvResultado FResultado;
    std::vector<TFieldType> FTipos;
    QHash<QString, int> FIndices;   // lower-case name → first column of that name
};

// The visible rows of a dataset (sorted, filtered, with their pending changes) as the mapping reads them.
class TzvLeitorDataSet : public izvResultado {
public:
    explicit TzvLeitorDataSet(const TzvDataSet& dataSet) : FDs(dataSet) {}
    int QtdColunas() const override { return FDs.FieldCount(); }
    QString NomeColuna(int aColuna) const override { return FDs.Fields(aColuna)->FieldName(); }
    int IndiceColuna(const QString& aNome) const override;
    TFieldType TipoColuna(int aColuna) const override { return FDs.Fields(aColuna)->DataType(); }
    int QtdLinhas() const override { return FDs.RecordCount(); }
    bool IsNull(int aLinha, int aColuna) const override;
    QString Texto(int aLinha, int aColuna) const override;
    QByteArray Bytes(int aLinha, int aColuna) const override;
    Variant Valor(int aLinha, int aColuna) const override;

private:
    const TzvDataSet& FDs;
};

// The fields of a select over one table, as a new row of it is written (TzvDataSet::FormaInsercao).
struct TzvFormaInsercao {
    struct TColuna {
        QString Campo;            // the field's name in the select
        QString Coluna;           // the table's column, as the server writes it; empty when not written
        TFieldType Tipo = ftUnknown;
        int Tamanho = 0;
        bool SomenteLeitura = false;   // as TzvLinhaDataSet tells the mapping
        bool Chave = false;            // part of the table's primary key
    };
    QString Tabela;                    // as the server writes it, quoted where needed
    std::vector<TColuna> Colunas;      // in the select's order
    // The table's AFTER INSERT triggers: what they write shows only to a later statement.
    TzvGatilhosApos GatilhosAposInserir;
};

// A new row held in memory over a TzvFormaInsercao, for the mapping to write a record into: each value
// is converted to its field's kind as assigning it to a dataset's field does.
class TzvLinhaNova : public izvLinhaEditavel {
public:
    explicit TzvLinhaNova(std::shared_ptr<const TzvFormaInsercao> forma);
    int IndiceColuna(const QString& aNome) const override;
    TFieldType TipoColuna(int aColuna) const override { return FForma->Colunas[static_cast<size_t>(aColuna)].Tipo; }
    bool SomenteLeitura(int aColuna) const override { return FForma->Colunas[static_cast<size_t>(aColuna)].SomenteLeitura; }
    void Grava(int aColuna, const Variant& aValor) override;
    Variant Valor(int aColuna) const override { return FValores[static_cast<size_t>(aColuna)]; }

    // "insert into <table> (<columns>) values ($1, …)" with the server's text of each parameter (null
    // where null), as a dataset writes the row: a null value goes in as null when the mapping gave it,
    // and to the column's default when nobody did or the column is in aOmitir (a key its sequence fills).
    void Insert(const QStringList& aOmitir, QByteArray& aSQL, std::vector<QByteArray>& aTextos,
                std::vector<bool>& aNulos) const;

private:
    std::shared_ptr<const TzvFormaInsercao> FForma;
    std::vector<Variant> FValores;
    std::vector<bool> FDefinidos;
};

// The current row of a dataset in edit or insert state, for the mapping to write a record into.
class TzvLinhaDataSet : public izvLinhaEditavel {
public:
    explicit TzvLinhaDataSet(TzvDataSet& dataSet) : FDs(dataSet) {}
    int IndiceColuna(const QString& aNome) const override;
    TFieldType TipoColuna(int aColuna) const override { return FDs.Fields(aColuna)->DataType(); }
    // Read-only fields, and columns that come from no table (computed ones).
    bool SomenteLeitura(int aColuna) const override;
    void Grava(int aColuna, const Variant& aValor) override { FDs.Fields(aColuna)->SetValue(aValor); }
    Variant Valor(int aColuna) const override { return FDs.Fields(aColuna)->Value(); }

private:
    TzvDataSet& FDs;
};
