#include "persistence/database/zvDAO.h"

#include "persistence/database/zvPoolQuery.h"

#include <QElapsedTimer>
#include <QHash>

namespace zv {

std::function<void(const QString&)> OnLogDAO;

namespace {

// Gives a pooled query back however the block ends.
struct TQueryEmprestada {
    TzvDataSet* Q;
    explicit TQueryEmprestada(TzvDataSet* q) : Q(q) {}
    ~TQueryEmprestada() { TzvPoolQuery::DevolverQuery(Q); }
    TzvDataSet* operator->() const { return Q; }
    TzvDataSet& operator*() const { return *Q; }
};

// The same failure as a plain exception with only its message (what Find and FindOffset raise).
[[noreturn]] void RelancaComoException(const std::exception& e)
{
    if (const auto* ex = dynamic_cast<const Exception*>(&e))
        throw Exception(ex->Message());
    throw Exception(QString::fromUtf8(e.what()));
}

bool semPool(const TzvQuery& q, const TzvParams& p)
{
    return q.ConexaoEfemera() || p.size() > 200;
}

// The statement with its parameters written in as literals. Made from the very values the parameter
// form binds, so a record stores the same whichever form carries it (quotes doubled, backslashes as
// they are: our sessions keep standard_conforming_strings on).
QString TextoLiteral(const QString& aSQL, const TzvParams& AParams)
{
    QHash<QString, const TzvParam*> porNome;
    porNome.reserve(static_cast<qsizetype>(AParams.size()));
    for (const TzvParam& p : AParams)
        porNome.insert(p.Nome.toLower(), &p);
    return SubstituiParametros(aSQL, [&](const QString& nome) {
        const TzvParam* p = porNome.value(nome);
        QByteArray texto;
        if (!p || !TzvDataSet::TextoParaServidor(p->Valor, p->Tipo, texto))
            return QStringLiteral("null");
        return TzvConexao::Literal(QString::fromUtf8(texto));
    });
}

QString formataDataHora(TDateTime dt)
{
    return dt.ToQDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"));
}

} // namespace

NucleoDAO::NucleoDAO(const Metadados& aMeta, TzvConexao* aConnection, bool CriaConMy)
    : FQuery(TzvQuery::New(aConnection, CriaConMy)), FMysql(FQuery->IsMySQL()), FSql(aMeta, !FMysql)
{
}

// --- building blocks -------------------------------------------------------------------------------------
void NucleoDAO::GaranteSelect()
{
    if (!FQuery->SQL().trimmed().isEmpty())
        return;
    QString s;
    FSql.Select(s);
    FQuery->SetSQL(s);
    FQuery->DeleteWhere();
}

void NucleoDAO::AddCondicao(const QString& aTexto)
{
    FWhere = FWhere.isEmpty() ? aTexto : FWhere + QStringLiteral(" and ") + aTexto;
}

void NucleoDAO::LimpaFiltros()
{
    FWhere.clear();
    FOrder.clear();
    FParams.clear();
}

QString NucleoDAO::MontaSQL() const
{
    QString texto = FQuery->SQL();
    if (!texto.endsWith(u'\n'))
        texto += u'\n';
    if (!FWhere.isEmpty()) {
        const qsizetype order = texto.lastIndexOf(QLatin1String(" order by "), -1, Qt::CaseInsensitive);
        const qsizetype group = texto.lastIndexOf(QLatin1String(" group by "), -1, Qt::CaseInsensitive);
        qsizetype corte = -1;
        if (order >= 0 && group >= 0)
            corte = std::min(order, group);
        else
            corte = std::max(order, group);
        if (corte < 0)
            texto += QStringLiteral(" where ") + FWhere;
        else
            texto = texto.left(corte) + QStringLiteral(" where ") + FWhere + u' ' + texto.mid(corte);
    }
    if (!FOrder.isEmpty())
        texto += QStringLiteral(" order by ") + FOrder;
    return texto;
}

void NucleoDAO::PreencheParametros(TzvDataSet& aDataSet, const TzvParams& AParams)
{
    auto& params = aDataSet.Params();
    for (size_t i = 0; i < AParams.size(); ++i) {
        const TzvParam& p = AParams[i];
        TzvParametro* alvo = nullptr;
        if (i < params.size() && params[i].Name.compare(p.Nome, Qt::CaseInsensitive) == 0)
            alvo = &params[i];
        else
            alvo = aDataSet.FindParam(p.Nome);
        if (!alvo)
            continue;
        alvo->DataType = p.Tipo;
        alvo->Value = p.Valor.IsNullOrEmpty() ? Variant::Null() : p.Valor;
    }
}

void NucleoDAO::ExecutaSQL(const QString& aSQL, const TzvParams& AParams)
{
    TQueryEmprestada q(TzvPoolQuery::ObterQuery(Conn(), aSQL, semPool(*FQuery, AParams)));
    PreencheParametros(*q, AParams);
    q->ExecSQL();
}

QString NucleoDAO::ColunasChave() const
{
    QStringList r;
    for (const Propriedade& p : Rtti().Meta().Propriedades())
        if (p.IsPK(IsPg()))
            r << p.GetNomeColuna(IsPg(), false);
    return r.join(u';');
}

void NucleoDAO::ExigeChave(const char* aOperacao) const
{
    if (!ColunasChave().isEmpty())
        return;
    throw Exception(QStringLiteral("A classe %1 não tem chave no %2: %3 sem a condição da chave foi recusado")
                        .arg(Rtti().NomeDoTipo(), IsPg() ? QStringLiteral("PostgreSQL") : QStringLiteral("MySQL"),
                             QString::fromUtf8(aOperacao)));
}

void NucleoDAO::ExigeCondicao(const std::vector<TCampoValor>& aCampos, const char* aOperacao) const
{
    TzvParams descartados;
    QString condicao;
    Rtti().WhereUpdate(aCampos, condicao, &descartados);
    if (condicao.trimmed().isEmpty())
        throw Exception(QStringLiteral("%1 em %2 sem condição foi recusada: nenhum campo do filtro pertence à tabela")
                            .arg(QString::fromUtf8(aOperacao), Rtti().NomeDoTipo()));
}

void NucleoDAO::DepoisLimpa(const std::function<void()>& aFaz)
{
    // Clearing the text also closes the query.
    TzvDataSet& ds = FQuery->DataSet();
    try {
        aFaz();
    } catch (...) {
        ds.ClearSQL();
        throw;
    }
    ds.ClearSQL();
}

// --- filters ---------------------------------------------------------------------------------------------
void NucleoDAO::AddEmpresaID(int aValue)
{
    if (!FMysql || !Rtti().TemEmpresaID())
        return;
    GaranteSelect();
    AddWhere({CampoValor(QStringLiteral("empresa_id"), QString::number(aValue), twIgual)}, tAddAnd);
}

void NucleoDAO::AddWhere(const std::vector<TCampoValor>& aCampos, TTipoAddWhere aTipo)
{
    GaranteSelect();
    QString grupo;
    Rtti().AddWhere(aCampos, aTipo, grupo, &FParams);
    if (grupo.trimmed().isEmpty() || grupo.trimmed() == QLatin1String("()"))
        return;
    AddCondicao(aTipo == tAddOr ? u'(' + grupo + u')' : grupo);
}

void NucleoDAO::AddWhereUpdateAt(const QString& aValue)
{
    if (aValue.trimmed().isEmpty() || aValue == QLatin1String("todos"))
        return;
    AddWhere({CampoValor(QStringLiteral("updated_at"), aValue, twMaior)}, tAddAnd);
}

void NucleoDAO::Order(const std::vector<TCampoOrder>& aCampos)
{
    GaranteSelect();
    QString ordem;
    FSql.Order(aCampos, ordem);
    FOrder = ordem;
}

void NucleoDAO::Campos(const std::vector<QString>& aCampos)
{
    QString s;
    FSql.Select(aCampos, s);
    FQuery->SetSQL(s);
    FQuery->DeleteWhere();
    LimpaFiltros();
}

void NucleoDAO::CamposAgrupado(const std::vector<TCampoAgrupado>& aCampos)
{
    QString s;
    FSql.SelectAgrupado(aCampos, s);
    FQuery->SetSQL(s);
    FQuery->DeleteWhere();
    LimpaFiltros();
}

// --- reads -----------------------------------------------------------------------------------------------
void NucleoDAO::Find(int Limit, const Preenche& aPreenche)
{
    QElapsedTimer relogio;
    if (OnLogDAO)
        relogio.start();
    TzvDataSet* q = nullptr;
    try {
        GaranteSelect();
        QString texto = MontaSQL();
        if (Limit > 0)
            texto += QStringLiteral(" limit ") + QString::number(Limit) + u' ';
        q = TzvPoolQuery::ObterQuery(Conn(), texto, semPool(*FQuery, FParams));
        q->DisableControls();
        PreencheParametros(*q, FParams);
        const qint64 monta = OnLogDAO ? relogio.restart() : 0;
        q->Open();
        const qint64 banco = OnLogDAO ? relogio.restart() : 0;
        const TzvLeitorResultado leitor(q->Resultado());
        aPreenche(leitor);
        q->EnableControls();
        if (OnLogDAO)
            OnLogDAO(QStringLiteral("DAO %1: %2 reg | monta SQL %3 ms, banco %4 ms, monta DTO %5 ms")
                         .arg(Rtti().NomeDoTipo())
                         .arg(leitor.QtdLinhas())
                         .arg(monta)
                         .arg(banco)
                         .arg(relogio.elapsed()));
    } catch (const std::exception& e) {
        TzvPoolQuery::DevolverQuery(q);
        LimpaFiltros();
        RelancaComoException(e);
    }
    TzvPoolQuery::DevolverQuery(q);
    LimpaFiltros();
}

void NucleoDAO::FindOffset(int Limit, int Offset, const Preenche& aPreenche)
{
    TzvDataSet& ds = FQuery->DataSet();
    auto encerra = [&] {
        ds.EnableControls();
        ds.Close();
        ds.ClearSQL();
        LimpaFiltros();
    };
    try {
        GaranteSelect();
        ds.DisableControls();
        QString texto = MontaSQL();
        if (Limit > 0)
            texto += QStringLiteral(" limit ") + QString::number(Limit) + QStringLiteral(" offset ") + QString::number(Offset);
        ds.SetSQL(texto);
        PreencheParametros(ds, FParams);
        ds.Open();
        aPreenche(TzvLeitorDataSet(ds));
    } catch (const std::exception& e) {
        encerra();
        RelancaComoException(e);
    }
    encerra();
}

int NucleoDAO::Count()
{
    GaranteSelect();
    TzvDataSet& ds = FQuery->DataSet();
    const QString sql = ds.SQL();
    const QString ordem = FOrder;
    FOrder.clear();
    auto restaura = [&] {
        FOrder = ordem;
        ds.Close();
        ds.SetSQL(sql);
    };
    int r = 0;
    try {
        ds.SetSQL(QStringLiteral("select count(*) as qtd from (") + MontaSQL() + QStringLiteral(") as qcount"));
        PreencheParametros(ds, FParams);
        ds.Open();
        r = ds.FieldByName(QStringLiteral("qtd")).AsInteger();
    } catch (...) {
        restaura();
        throw;
    }
    restaura();
    return r;
}

TField* NucleoDAO::FindField(const QString& aField)
{
    try {
        const QString coluna = Rtti().GetNomeCampo(aField);
        GaranteSelect();
        TzvDataSet& ds = FQuery->DataSet();
        ds.SetSQL(MontaSQL());
        PreencheParametros(ds, FParams);
        ds.Open();
        LimpaFiltros();
        return ds.FindField(coluna);
    } catch (...) {
        LimpaFiltros();
        throw;
    }
}

void NucleoDAO::ConsultaPropria(const QString& aBase, const std::function<void()>& aCondicoes,
                                const std::function<void(TzvDataSet&)>& aLe)
{
    TzvDataSet& ds = FQuery->DataSet();
    auto encerra = [&] {
        ds.EnableControls();
        ds.Close();
        ds.ClearSQL();
        LimpaFiltros();
    };
    ds.DisableControls();
    try {
        ds.SetSQL(aBase);
        FQuery->DeleteWhere();
        LimpaFiltros();
        aCondicoes();
        ds.SetSQL(MontaSQL());
        PreencheParametros(ds, FParams);
        ds.Open();
        aLe(ds);
    } catch (...) {
        encerra();
        throw;
    }
    encerra();
}

QString NucleoDAO::UltimoUpdateData(int Empresa_Id)
{
    QString s, r;
    FSql.UltimoUpdate(s);
    ConsultaPropria(
        s, [&] { AddEmpresaID(Empresa_Id); },
        [&](TzvDataSet& ds) { r = formataDataHora(ds.FieldByName(QStringLiteral("updated_at")).AsDateTime()); });
    return r;
}

QString NucleoDAO::UltimoUpdateZvData(const QString& CnpjEmitente)
{
    QString s, r;
    FSql.UltimoUpdate(s);
    ConsultaPropria(
        s, [&] { AddWhere({CampoValor(QStringLiteral("cnpjemitente"), CnpjEmitente, twIgual)}, tAddAnd); },
        [&](TzvDataSet& ds) { r = formataDataHora(ds.FieldByName(QStringLiteral("updated_at")).AsDateTime()); });
    return r;
}

void NucleoDAO::CondicoesAtualizacao(TDateTime DataInicio, int Empresa_id)
{
    if (DataInicio.Valor > 0)
        AddWhere({CampoValor(QStringLiteral("updated_at"), DataInicio, twMaior)}, tAddAnd);
    if (FMysql && Empresa_id > 0)
        AddEmpresaID(Empresa_id);
}

void NucleoDAO::ContaAtualizacao(int Empresa_id, TDateTime DataInicio, int& QtdRegistros, int& QtdPagina)
{
    QtdPagina = 0;
    QString s;
    FSql.Count(s);
    ConsultaPropria(s, [&] { CondicoesAtualizacao(DataInicio, Empresa_id); }, [&](TzvDataSet& ds) {
        QtdRegistros = ds.FieldByName(QStringLiteral("qtd")).AsInteger();
        QtdPagina = QtdRegistros > 0 ? (QtdRegistros + 299) / 300 : 0;
    });
}

TDateTime NucleoDAO::MaxAtualizacao(int Empresa_id)
{
    QString s;
    TDateTime r;
    FSql.MaxUpdate(s);
    // the newest change of the whole table (of the company on MySQL): no date condition
    ConsultaPropria(s, [&] { CondicoesAtualizacao(TDateTime(), Empresa_id); },
                    [&](TzvDataSet& ds) { r = ds.FieldByName(QStringLiteral("max")).AsDateTime(); });
    return r;
}

void NucleoDAO::PaginaAtualizacao(int Pagina, TDateTime DataInicio, int Empresa_id, const Preenche& aPreenche)
{
    QString s;
    FSql.SelectPaginado(Pagina, s);
    ConsultaPropria(s, [&] { CondicoesAtualizacao(DataInicio, Empresa_id); },
                    [&](TzvDataSet& ds) { aPreenche(TzvLeitorDataSet(ds)); });
}

// --- writes ----------------------------------------------------------------------------------------------
void NucleoDAO::InsertOrUpdate(TzvEntidade& aValue, int Empresa_Id)
{
    if (IsPg())
        InsertOrUpdatePg(aValue);
    else
        InsertOrUpdateMy(aValue, Empresa_Id);
}

void NucleoDAO::GeraPKPg(TzvEntidade& aEntity)
{
    QString tabela, coluna;
    if (!Rtti().PKPgParaGerar(aEntity, tabela, coluna))
        return;
    const QString sql = QStringLiteral("select nextval(pg_get_serial_sequence(") + TzvConexao::Literal(tabela)
        + QStringLiteral(", ") + TzvConexao::Literal(coluna) + QStringLiteral("))");
    TQueryEmprestada q(TzvPoolQuery::ObterQuery(Conn(), sql, FQuery->ConexaoEfemera()));
    q->Open();
    const int64_t id = q->RecordCount() > 0 ? q->Fields(0)->AsLargeInt() : 0;
    if (id > 0)
        Rtti().SetPKPg(aEntity, id);
}

void NucleoDAO::InsereNovaPg(TzvEntidade& aValue, const QString& aColunaGerada)
{
    QString select;
    FSql.SelectInsercao(select);
    const auto forma = TzvDataSet::FormaInsercao(*Conn(), select);
    TzvLinhaNova linha(forma);
    Rtti().EntityToDataSet(linha, aValue, false);
    // the key goes to its sequence: a null key is left out of the INSERT
    const int gerada = linha.IndiceColuna(aColunaGerada);
    if (gerada >= 0 && !linha.SomenteLeitura(gerada))
        linha.Grava(gerada, Variant::Null());
    QByteArray insert;
    std::vector<QByteArray> textos;
    std::vector<bool> nulos;
    linha.Insert(ColunasChave().split(u';', Qt::SkipEmptyParts), insert, textos, nulos);

    if (GatilhosMudamALeitura(forma->GatilhosAposInserir)) {
        // What the trigger writes shows only to a later statement: insert, then read back as before.
        const QByteArray sql = insert + " returning " + TzvConexao::Identificador(aColunaGerada).toUtf8();
        const TzvResultado r = Conn()->ExecutaParametros(sql, textos, nulos);
        if (r.Linhas() == 1 && !r.EhNulo(0, 0))
            Rtti().SetPKPg(aValue, std::strtoll(r.Texto(0, 0), nullptr, 10));
        LeDeVolta(aValue);
        return;
    }
    QString sql;
    FSql.SelectInserido(QString::fromUtf8(insert), sql);
    const TzvResultado r = Conn()->ExecutaParametros(sql.toUtf8(), textos, nulos);
    if (r.Linhas() > 0) {
        Rtti().DataSetToEntity(TzvLeitorResultado(r), 0, aValue);
        return;
    }
    // The row went in, but an inner join of the class's select does not find it: the record keeps what
    // it had, with the key the sequence gave.
    QString tabela, coluna;
    if (!Rtti().PKPgParaGerar(aValue, tabela, coluna))
        return;
    const QString atual = QStringLiteral("select currval(pg_get_serial_sequence(") + TzvConexao::Literal(tabela)
        + QStringLiteral(", ") + TzvConexao::Literal(coluna) + QStringLiteral("))");
    const TzvResultado id = Conn()->Executa(atual);
    if (id.Linhas() == 1 && !id.EhNulo(0, 0))
        Rtti().SetPKPg(aValue, std::strtoll(id.Texto(0, 0), nullptr, 10));
}

bool NucleoDAO::GatilhosMudamALeitura(const TzvGatilhosApos& aGatilhos) const
{
    if (!aGatilhos.Existem())
        return false;
    QStringList juntadas;
    const bool conhecidas = FSql.TabelasJuntadas(juntadas);
    return aGatilhos.PodemMudarALeitura(juntadas, conhecidas);
}

void NucleoDAO::LeDeVolta(TzvEntidade& aValue)
{
    // Read back with the class's joins; a row the joins do not find leaves the record as it was.
    TzvParams p;
    QString texto;
    FSql.SelectItem(aValue, texto, &p);
    TQueryEmprestada q(TzvPoolQuery::ObterQuery(Conn(), texto, FQuery->ConexaoEfemera()));
    PreencheParametros(*q, p);
    q->Open();
    if (q->RecordCount() > 0)
        Rtti().DataSetToEntity(TzvLeitorResultado(q->Resultado()), 0, aValue);
}

void NucleoDAO::InsertOrUpdatePg(TzvEntidade& aValue)
{
    ExigeChave("a gravação (insere ou altera)");
    // A new row whose key the sequence fills: one statement inserts it and gives it back with the key,
    // the column defaults and the joined columns.
    QString tabela, coluna;
    if (Rtti().PKPgParaGerar(aValue, tabela, coluna)) {
        InsereNovaPg(aValue, coluna);
        return;
    }
    {
        TzvParams p;
        QString texto;
        FSql.MontaTable(aValue, texto, &p);
        TQueryEmprestada q(TzvPoolQuery::ObterQuery(Conn(), texto, FQuery->ConexaoEfemera()));
        q->KeyFields = ColunasChave();
        PreencheParametros(*q, p);
        q->Open();
        if (q->RecordCount() > 0) {
            q->Edit();
            Rtti().SetPKPgNaEntidade(TzvLeitorResultado(q->Resultado()), 0, aValue);
        } else {
            q->Insert();
            GeraPKPg(aValue);
        }
        const bool existe = q->State() == dsEdit;
        TzvLinhaDataSet linha(*q);
        Rtti().EntityToDataSet(linha, aValue, false);
        if (existe && AlteraNumComando(*q, aValue))
            return;
        q->ApplyUpdates();
    }
    LeDeVolta(aValue);
}

bool NucleoDAO::AlteraNumComando(TzvDataSet& aLida, TzvEntidade& aValue)
{
    std::vector<QByteArray> textos;
    std::vector<bool> nulos;
    std::shared_ptr<const TzvGatilhosApos> gatilhos;
    const QString update = aLida.ComandoPendente(textos, nulos, gatilhos);
    // Nothing changed, or what an AFTER trigger writes must show in the row read back: as before.
    if (update.isEmpty() || GatilhosMudamALeitura(*gatilhos))
        return false;
    QString sql;
    FSql.SelectAlterado(update, sql);
    const TzvResultado r = Conn()->ExecutaParametros(sql.toUtf8(), textos, nulos);
    const int64_t alteradas = r.Linhas() == 1 ? std::strtoll(r.Texto(0, 0), nullptr, 10) : 0;
    if (alteradas != 1)
        throw EzvDataSet(QStringLiteral("Update failed. Found %1 records").arg(alteradas));
    // the change is stored: the borrowed query drops its pending copy when it goes back to the pool
    const TzvLeitorResultado lido(r);
    const int lida = lido.IndiceColuna(QStringLiteral("zv_lida"));
    if (lida >= 0 && !lido.IsNull(0, lida))
        Rtti().DataSetToEntity(lido, 0, aValue);
    return true;
}

void NucleoDAO::InsertOrUpdateMy(TzvEntidade& aEntity, int EmpresaID)
{
    ExigeChave("a gravação (insere ou altera)");
    TzvDataSet& ds = FQuery->DataSet();
    auto encerra = [&] {
        ds.Close();
        ds.ClearSQL();
    };
    try {
        if (EmpresaID > 0)
            Rtti().SetEmpresaID(EmpresaID, aEntity);
        TzvParams p;
        QString texto;
        FSql.MontaVerificaExiste(aEntity, texto, &p);
        ds.Close();
        ds.SetSQL(texto);
        PreencheParametros(ds, p);
        ds.Open();
        const int n = ds.RecordCount();
        p.clear();
        texto.clear();
        FSql.InsertItem(n == 0, aEntity, texto, &p);
        ds.Close();
        ds.SetSQL(texto);
        PreencheParametros(ds, p);
        ds.ExecSQL();
        const int64_t id = n != 0 ? Rtti().GetAutoIncMy(aEntity) : FQuery->UltimoId();
        Rtti().SetAutoIncMY(id, aEntity);
        p.clear();
        texto.clear();
        FSql.SelectItem(aEntity, texto, &p);
        ds.Close();
        ds.SetSQL(texto);
        PreencheParametros(ds, p);
        ds.Open();
        if (ds.RecordCount() > 0)
            Rtti().DataSetToEntity(TzvLeitorDataSet(ds), 0, aEntity);
    } catch (...) {
        encerra();
        throw;
    }
    encerra();
}

void NucleoDAO::Insert(bool IgnoreAutoInc, const std::vector<TzvEntidade*>& Lista, int Empresa_Id)
{
    if (Lista.empty())
        return;
    if (Empresa_Id > 0)
        for (TzvEntidade* e : Lista)
            Rtti().SetEmpresaID(Empresa_Id, *e);
    const std::vector<const TzvEntidade*> registros(Lista.begin(), Lista.end());
    const int64_t valores = static_cast<int64_t>(Rtti().QtdCamposInsert(IgnoreAutoInc)) * static_cast<int64_t>(Lista.size());
    DepoisLimpa([&] {
        TzvParams p;
        QString texto;
        FSql.InsertList(IgnoreAutoInc, registros, texto, &p);
        if (valores >= LimiteValoresParametros)
            FQuery->ExecSQL(TextoLiteral(texto, p));   // one statement, no parameters at all
        else
            ExecutaSQL(texto, p);
    });
}

void NucleoDAO::InsertSemPkERetorno(const TzvEntidade& Item)
{
    if (FMysql)
        throw Exception(QStringLiteral("Função não suportada para Mysql"));
    ExigeChave("a gravação sem chave");
    TzvDataSet& ds = FQuery->DataSet();
    DepoisLimpa([&] {
        QString texto;
        FSql.MontaTable(Item, texto, nullptr);
        FQuery->Open(texto);
        ds.KeyFields = ColunasChave();
        FQuery->InsertOrEdit();
        TzvLinhaDataSet linha(ds);
        Rtti().EntityToDataSet(linha, Item, true);
        ds.ApplyUpdates();
    });
}

void NucleoDAO::Delete(const QString& aField, int aValue, int Empresa_Id)
{
    DepoisLimpa([&] {
        QString texto;
        FSql.Delete(aField, aValue, Empresa_Id, texto);
        FQuery->ExecSQL(texto);
    });
}

void NucleoDAO::Delete(const std::vector<TCampoValor>& aCampos, int Empresa_Id)
{
    ExigeCondicao(aCampos, "Exclusão");
    TzvParams p;
    QString texto;
    FSql.Delete(aCampos, Empresa_Id, texto, &p);
    ExecutaSQL(texto, p);
}

void NucleoDAO::Update(const TzvEntidade& aValue)
{
    ExigeChave("a alteração");
    TzvParams p;
    QString texto;
    FSql.Update(aValue, texto, &p);
    ExecutaSQL(texto, p);
}

void NucleoDAO::Update(const std::vector<QString>& aCampos, const TzvEntidade& aValue)
{
    ExigeChave("a alteração");
    TzvParams p;
    QString texto;
    FSql.Update(aValue, aCampos, texto, &p);
    ExecutaSQL(texto, p);
}

void NucleoDAO::Update(const std::vector<TCampoValor>& aCampos, const std::vector<TCampoValor>& aChaves)
{
    ExigeCondicao(aChaves, "Alteração");
    TzvParams p;
    QString texto;
    FSql.Update(aCampos, aChaves, texto, &p);
    ExecutaSQL(texto, p);
}

void NucleoDAO::ExecuteQuery(const QString& aQuery)
{
    FQuery->DataSet().ClearSQL();
    DepoisLimpa([&] { FQuery->ExecSQL(aQuery); });
}

} // namespace zv
