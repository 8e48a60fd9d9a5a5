#include "ui/formularios/uFuncoesFormulariosPadrao.h"

#include "persistence/database/zvTransacao.h"
#include "platform/Dialogos.h"
#include "platform/FuncoesUteis.h"
#include "platform/Log.h"
#include "platform/Regional.h"
#include "platform/Relogio.h"
#include "session/dbDMConexao.h"
#include "ui/controles/DBControlesC.h"
#include "ui/controles/DBGridC.h"
#include "ui/controles/uEditarLista.h"
#include "ui/controles/uPaginacao.h"
#include "ui/dialogos/uSugestao.h"

#include <QApplication>
#include <QDialog>
#include <QRegularExpression>
#include <QWidget>

#include <exception>
#include <memory>

namespace {

const QString Modulo = QStringLiteral("UFuncoesFormularioPadrao");

QString Mensagem(const std::exception& e)
{
    return QString::fromUtf8(e.what());
}

// Table and column names come from the program's modules, never from what a user types; still, only a
// plain identifier is ever written into a statement.
QString Identificador(const QString& nome)
{
    static const QRegularExpression valido(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*(\\.[A-Za-z_][A-Za-z0-9_]*)?$"));
    if (!valido.match(nome).hasMatch())
        throw Exception(QStringLiteral("Nome inválido: %1").arg(nome));
    return nome;
}

TDMConexao& DM()
{
    return TDMConexao::Instancia();
}

// Where a control's value lives.
bool PodeReceberFoco(QWidget* w)
{
    return w && w->parentWidget() && w->parentWidget()->isEnabled() && w->isEnabled();
}

// The four field controls in the order they were created on the form.
std::vector<zvui::TCampoC*> ControlesDeCampo(QWidget* Form)
{
    std::vector<zvui::TCampoC*> r;
    for (QWidget* w : Form->findChildren<QWidget*>()) {
        if (auto* e = qobject_cast<TDBEditC*>(w))
            r.push_back(e);
        else if (auto* c = qobject_cast<TDBComboBoxC*>(w))
            r.push_back(c);
        else if (auto* l = qobject_cast<TDBLookupComboBoxC*>(w))
            r.push_back(l);
        else if (auto* m = qobject_cast<TDBMemoC*>(w))
            r.push_back(m);
    }
    return r;
}

bool EhBlob(const TField& f)
{
    return zv::EhTipoBinario(f.DataType());
}

bool NegritoExato(const QFont& f)
{
    return f.bold() && !f.italic() && !f.underline() && !f.strikeOut();
}

} // namespace

namespace zvui {

QString OrdenacaoDe(const TzvDataSet& ds)
{
    return QString(ds.IndexFieldNames()).replace(u';', u',');
}

void DefineOrdenacao(TzvDataSet& ds, const QString& ordenacao)
{
    ds.SetIndexFieldNames(QString(ordenacao).replace(u',', u';'));
}

QStringList CamposDaOrdenacao(const QString& ordenacao)
{
    static const QRegularExpression direcao(QStringLiteral("\\s(ASC|DESC)\\b"), QRegularExpression::CaseInsensitiveOption);
    QString t = QStringLiteral(" ") + ordenacao;
    t.replace(u';', u',');
    t.remove(direcao);
    t.remove(u' ');
    return t.split(u',', Qt::SkipEmptyParts);
}

void LiberaFoco(QWidget* form)
{
    if (QWidget* w = QApplication::focusWidget(); w && form && w->window() == form->window())
        w->clearFocus();
    // A value that did not reach its field as it was typed gets there now.
    if (form)
        for (TDataSource* ds : form->findChildren<TDataSource*>())
            ds->AtualizaRegistro();
}

int ProximaChave(TzvDataSet& DataSet, const QString& Tabela, const QString& CampoChave)
{
    TzvDataSet q(DataSet.Connection());
    q.SetSQL(QStringLiteral("select nextval(pg_get_serial_sequence(:tabela, :chave)) as chave"));
    q.ParamByName(QStringLiteral("tabela")).SetAsString(Identificador(Tabela));
    q.ParamByName(QStringLiteral("chave")).SetAsString(Identificador(CampoChave));
    q.Open();
    return q.FieldByName(QStringLiteral("chave")).AsInteger();
}

int CodFuncionarioLogado()
{
    TzvDataSet& f = DM().QFuncionarioLogado;
    return f.Active() && !f.IsEmpty() ? f.FieldByName(QStringLiteral("codfuncionario")).AsInteger() : 0;
}

} // namespace zvui

// --- required fields and duplicates -----------------------------------------------------------------------
bool VerificaCamposObrigatorios(QWidget* Form)
{
    try {
        if (auto* ds = Form->findChild<TDataSource*>(QStringLiteral("DSTabela")))
            if (ds->State() != dsEdit && ds->State() != dsInsert)
                return false;
        for (zvui::TCampoC* c : ControlesDeCampo(Form)) {
            if (!c->_01Obrigatorio() || !c->TextoTestado().isEmpty())
                continue;
            zv::ExibeMensagem(c->_02Titulo() ? c->_02Titulo()->text() + QStringLiteral(" Não Informado")
                                             : QStringLiteral("Verifique Os Campos Em Negrito!"),
                              zv::TAPressioneESC);
            if (PodeReceberFoco(c->Controle()))
                c->Controle()->setFocus();
            return false;
        }
        return true;
    } catch (const std::exception& e) {
        zv::GravaLog(Modulo, QString(), QStringLiteral("VerificaCamposObrigatorios"), Mensagem(e), true, false);
        return false;
    }
}

bool TestaCampoDuplicado(const QString& Tabela, TField* CampoExtra, TField& CampoChave, TField& CampoTestado)
{
    try {
        const QString chave = Identificador(CampoChave.FieldName());
        const QString coluna = Identificador(CampoTestado.FieldName());
        QString condicao;
        if (zv::EhTipoTexto(CampoTestado.DataType()))
            condicao = QStringLiteral("UPPER(") + coluna + QStringLiteral(") = UPPER(:valor)");
        else if (zv::EhTipoReal(CampoTestado.DataType()))
            condicao = coluna + QStringLiteral(" = cast(:valor as numeric)");
        else
            condicao = coluna + QStringLiteral(" = :valor");
        QString sql = QStringLiteral("select ") + chave + QStringLiteral(" from ") + Identificador(Tabela)
                      + QStringLiteral(" where ") + condicao + QStringLiteral(" and ") + chave
                      + QStringLiteral(" <> :chave");
        if (CampoExtra)
            sql += QStringLiteral(" and ") + Identificador(CampoExtra->FieldName()) + QStringLiteral(" = :extra");
        TzvDataSet& q = DM().QExecutaComando;
        q.Close();
        q.SetSQL(sql);
        q.ParamByName(QStringLiteral("valor")).SetValue(zv::EhTipoReal(CampoTestado.DataType())
                                                             ? Variant(zv::FloatParaTextoPonto(CampoTestado.AsFloat()))
                                                             : Variant(CampoTestado.AsString()));
        // A row not stored yet has its key already; without one, every row counts.
        q.ParamByName(QStringLiteral("chave")).SetValue(CampoChave.IsNull() ? Variant(-1) : Variant(CampoChave.AsString()));
        if (CampoExtra)
            q.ParamByName(QStringLiteral("extra")).SetValue(Variant(CampoExtra->AsString()));
        q.Open();
        const bool existe = !q.IsEmpty();
        const QString achado = existe ? q.Fields(0)->AsString() : QString();
        q.Close();
        if (!existe)
            return true;
        zv::ExibeMensagem(CampoTestado.DisplayLabel + QLatin1Char(' ') + CampoTestado.AsString() + QStringLiteral(" já Informado no ")
                              + CampoChave.DisplayLabel + QLatin1Char(' ') + achado,
                          zv::TAPressioneESC);
        return false;
    } catch (const std::exception& e) {
        zv::GravaLog(QStringLiteral("FuncoesFormularioPadrao"), Tabela, QStringLiteral("TestaCampoDuplicado"), Mensagem(e), true, false);
        return false;
    }
}

bool VerificaRegistroExistente(const QString& Tabela, const QString& CampoChave, const QString& CampoExtra, QWidget* Form)
{
    try {
        for (zvui::TCampoC* c : ControlesDeCampo(Form)) {
            TField* testado = nullptr;
            QString extra = CampoExtra;
            if (auto* e = dynamic_cast<TDBEditC*>(c); e && e->_04VerificaDuplicado && !e->text().isEmpty()) {
                testado = e->Campo();
                if (!e->_04VerificaDuplicadoCom.isEmpty())
                    extra = e->_04VerificaDuplicadoCom;
            } else if (auto* l = dynamic_cast<TDBLookupComboBoxC*>(c); l && l->_04VerificaDuplicado && !l->currentText().isEmpty()) {
                // The key chosen is tested under the control's own field (a lookup without one tests its
                // list's key).
                testado = l->Campo() ? l->Campo() : l->ListaDataSet() ? l->ListaDataSet()->FindField(l->KeyField()) : nullptr;
            }
            if (!testado || !c->DataSource() || !c->DataSource()->DataSet())
                continue;
            TzvDataSet* ds = c->DataSource()->DataSet();
            TField& chave = ds->FieldByName(CampoChave);
            TField* campoExtra = extra.isEmpty() ? nullptr : &ds->FieldByName(extra);
            if (!TestaCampoDuplicado(Tabela, campoExtra, chave, *testado)) {
                if (PodeReceberFoco(c->Controle()))
                    c->Controle()->setFocus();
                return false;
            }
        }
        return true;
    } catch (const std::exception& e) {
        zv::GravaLog(QStringLiteral("FuncoesFormularioPadrao"), Tabela, QStringLiteral("VerificaRegistroExistente"), Mensagem(e), true, false);
        return false;
    }
}

void AtualizaSequencia(const QString& Tabela, const QString& CampoChave)
{
    try {
        TzvDataSet& q = DM().QExecutaComando;
        q.Close();
        q.SetSQL(QStringLiteral("select setval(pg_get_serial_sequence(:tabela, :chave), m.maior) from (select max(")
                 + Identificador(CampoChave) + QStringLiteral(") as maior from ") + Identificador(Tabela)
                 + QStringLiteral(") m where m.maior > (select last_value from ") + Identificador(Tabela) + QLatin1Char('_')
                 + Identificador(CampoChave) + QStringLiteral("_seq)"));
        q.ParamByName(QStringLiteral("tabela")).SetAsString(Tabela);
        q.ParamByName(QStringLiteral("chave")).SetAsString(CampoChave);
        q.Open();
        q.Close();
    } catch (const std::exception& e) {
        zv::GravaLog(QStringLiteral("FuncoesFormularioPadrao"), Tabela, QStringLiteral("AtualizaSequencia"), Mensagem(e), true, false);
    }
}

// --- history and store ------------------------------------------------------------------------------------
void GravaHistoricoRegistro(TzvDataSet& DataSet, const QString& ModuloNome, const QString& Tabela, int CodRegistro,
                            int SequenciaRegistro, int Tipo)
{
    static const QString Tracos = QStringLiteral("-----------------------------");
    QStringList linhas;
    TDMConexao& dm = DM();
    const QString nome = dm.QFuncionarioLogado.Active() && !dm.QFuncionarioLogado.IsEmpty()
                             ? dm.QFuncionarioLogado.FieldByName(QStringLiteral("nomefuncionario")).AsString()
                             : QString();
    const QDateTime agora = zv::Agora();
    linhas << QStringLiteral("Nome Funcionario.......: ") + nome
           << QStringLiteral("Data / Hora Alteração..: ") + zv::Regional::FormataDataHora(agora)
           << QStringLiteral("Modulo.................: ") + ModuloNome
           << QStringLiteral("Tabela Banco...........: ") + Tabela
           << QStringLiteral("Codigo.................: ") + QString::number(CodRegistro)
           << QStringLiteral("sequência..............: ") + QString::number(SequenciaRegistro) << QString();
    QString tipo;
    switch (Tipo) {
    case 0:
    case 2:
        tipo = Tipo == 0 ? QStringLiteral("Inserção") : QStringLiteral("Exclusão");
        linhas << (Tipo == 0 ? QStringLiteral("********** Registro Inserido **********")
                             : QStringLiteral("********** REGISTRO EXCLUÍDO **********"));
        for (int i = 0; i < DataSet.FieldCount(); ++i) {
            const TField* f = DataSet.Fields(i);
            if (EhBlob(*f))
                continue;
            linhas << QStringLiteral("Campo..: ") + f->DisplayLabel << QStringLiteral(".......: ") + f->AsString() << Tracos;
        }
        break;
    case 1: {
        tipo = QStringLiteral("Alteração");
        linhas << QStringLiteral("---------- Informações Alteradas ----------") << QString();
        bool mudou = false;
        for (int i = 0; i < DataSet.FieldCount(); ++i) {
            const TField* f = DataSet.Fields(i);
            if (EhBlob(*f))
                continue;
            const Variant antes = f->OldValue(), depois = f->Value();
            if (VarToStr(antes) == VarToStr(depois) && antes.IsNullOrEmpty() == depois.IsNullOrEmpty())
                continue;
            mudou = true;
            linhas << QStringLiteral("Campo......: ") + f->DisplayLabel << QStringLiteral("-Anterior..: ") + VarToStr(antes)
                   << QStringLiteral("-Novo......: ") + VarToStr(depois) << Tracos;
        }
        if (!mudou)
            return;
        break;
    }
    default:
        return;
    }
    TzvDataSet& q = dm.QInsereHistoricoRegistro;
    const int codFuncionario = zvui::CodFuncionarioLogado();
    if (codFuncionario > 0)
        q.ParamByName(QStringLiteral("codfuncionario")).SetAsInteger(codFuncionario);
    else
        q.ParamByName(QStringLiteral("codfuncionario")).Clear();
    q.ParamByName(QStringLiteral("datahora")).SetAsDateTime(TDateTime::FromQDateTime(agora));
    q.ParamByName(QStringLiteral("modulo")).SetAsString(ModuloNome);
    q.ParamByName(QStringLiteral("tabelabanco")).SetAsString(Tabela);
    q.ParamByName(QStringLiteral("codregistro")).SetAsInteger(CodRegistro);
    q.ParamByName(QStringLiteral("sequenciaregistro")).SetAsInteger(SequenciaRegistro);
    q.ParamByName(QStringLiteral("informacoes")).SetAsString(linhas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
    q.ParamByName(QStringLiteral("tipoalteracao")).SetAsString(tipo);
    q.ExecSQL();
}

bool Gravar(TDataSource* ListaChamada, const QString& ModuloNome, const QString& Tabela, TzvDataSet& DataSet,
            const QString& CampoChave, QWidget* Form, bool Fechar)
{
    try {
        const TDataSetState estado = DataSet.State();
        // A change that a failed attempt already posted is still waiting: it is stored now.
        const bool pendente = estado == dsEdit || estado == dsInsert || DataSet.UpdatesPending();
        int chave = 0;
        if (pendente) {
            const bool insercao = estado == dsInsert || DataSet.UpdateStatus() == usInserted;
            chave = DataSet.FieldByName(CampoChave).AsInteger();
            if (!DataSet.Connection())
                throw Exception(QStringLiteral("Connection is not defined"));
            TzvTransacao transacao(*DataSet.Connection(), TzvTransacao::Participante);
            GravaHistoricoRegistro(DataSet, ModuloNome, Tabela, chave, 0, insercao ? 0 : 1);
            DataSet.ApplyUpdates();
            transacao.Commit();
        } else if (!DataSet.IsEmpty())
            chave = DataSet.FieldByName(CampoChave).AsInteger();
        if (Fechar) {
            if (Form)
                Form->close();
            zv::ExibeMensagem(QStringLiteral("Operação realizada com sucesso!"), zv::TAPressioneESC);
        }
        if (ListaChamada && ListaChamada->DataSet() && ListaChamada->DataSet()->Active()) {
            TzvDataSet* lista = ListaChamada->DataSet();
            lista->Refresh();
            lista->Locate(CampoChave, Variant(chave));
        }
        return true;
    } catch (const std::exception& e) {
        // The change was posted before it failed: the register goes back to editing it, so that the
        // user confirms it again or cancels it, never leaves it behind as if it were stored.
        try {
            if (DataSet.Active() && DataSet.State() == dsBrowse && DataSet.UpdatesPending() && !DataSet.IsEmpty())
                DataSet.Edit();
        } catch (const std::exception&) {
        }
        zv::GravaLog(ModuloNome, Tabela, QStringLiteral("Gravar"), Mensagem(e), true, false);
        return false;
    }
}

void Cancelar(const QString& ModuloNome, const QString& Tabela, TzvDataSet& DataSet, const QString& CampoChave)
{
    try {
        if (DataSet.State() == dsInsert)
            AtualizaSequencia(Tabela, CampoChave);
        zv::ExibeMensagem(QStringLiteral("Operação Cancelada Com Sucesso!"), zv::TAPressioneESC);
    } catch (const std::exception& e) {
        zv::GravaLog(ModuloNome, Tabela, QStringLiteral("Cancelar"), Mensagem(e), true, false);
    }
}

// --- form layout ------------------------------------------------------------------------------------------
void AbreConfiguracaoFormulario(const QString& Formulario)
{
    TDMConexao& dm = DM();
    TzvDataSet& q = dm.QConfiguracaoFormulario;
    q.Close();
    q.ParamByName(QStringLiteral("codfuncionario")).SetAsInteger(zvui::CodFuncionarioLogado());
    q.ParamByName(QStringLiteral("formulario")).SetAsString(Formulario);
    q.Open();
}

void AbreListasFormulario(const QString& NomeLista)
{
    TDMConexao& dm = DM();
    TzvDataSet& q = dm.QListasFormulario;
    q.Close();
    q.ParamByName(QStringLiteral("codconfiguracaoformulario"))
        .SetAsInteger(dm.QConfiguracaoFormulario.FieldByName(QStringLiteral("codconfiguracaoformulario")).AsInteger());
    q.ParamByName(QStringLiteral("nomelista")).SetAsString(NomeLista);
    q.Open();
}

void SalvaConfiguracaoFormulario(QWidget* Form, int CodigoUltimaOrdenacao)
{
    try {
        TDMConexao& dm = DM();
        TzvDataSet& q = dm.QConfiguracaoFormulario;
        const QString nome = Form->objectName();
        AbreConfiguracaoFormulario(nome);
        if (q.IsEmpty()) {
            // Stored and read again, so that the row's generated key is known.
            q.Append();
            q.FieldByName(QStringLiteral("codfuncionario")).SetAsInteger(zvui::CodFuncionarioLogado());
            q.FieldByName(QStringLiteral("formulario")).SetAsString(nome);
            q.Post();
            q.ApplyUpdates();
            AbreConfiguracaoFormulario(nome);
        }
        q.Edit();
        q.FieldByName(QStringLiteral("codigoultimaordenacao")).SetAsInteger(CodigoUltimaOrdenacao);
        TzvDataSet& l = dm.QListasFormulario;
        for (TDBGridC* grade : Form->findChildren<TDBGridC*>()) {
            if (!grade->DataSet())
                continue;
            AbreListasFormulario(grade->objectName());
            if (l.IsEmpty()) {
                l.Append();
                l.FieldByName(QStringLiteral("codconfiguracaoformulario"))
                    .SetAsInteger(q.FieldByName(QStringLiteral("codconfiguracaoformulario")).AsInteger());
                l.FieldByName(QStringLiteral("nomelista")).SetAsString(grade->objectName());
            } else
                l.Edit();
            l.FieldByName(QStringLiteral("lista")).SetValue(Variant(grade->SaveColumns()));
            l.FieldByName(QStringLiteral("tamanhofonte")).SetAsInteger(grade->font().pointSize());
            l.FieldByName(QStringLiteral("negrito")).SetAsBoolean(NegritoExato(grade->font()));
            // The column is as long as a single sort with its direction; a longer one is not kept.
            const QString ordem = zvui::OrdenacaoDe(*grade->DataSet()).trimmed();
            l.FieldByName(QStringLiteral("ordenacao")).SetAsString(ordem.size() <= 50 ? ordem : QString());
            l.Post();
            l.ApplyUpdates();
        }
        q.Post();
        q.ApplyUpdates();
    } catch (const std::exception& e) {
        zv::GravaLog(QStringLiteral("funcoes"), QString(), QStringLiteral("SalvaConfiguracaoFormulario"), Mensagem(e), true, false);
    }
}

void CarregaConfiguracaoFormulario(QWidget* Form, int& CodigoUltimaOrdenacao)
{
    try {
        TDMConexao& dm = DM();
        AbreConfiguracaoFormulario(Form->objectName());
        TzvDataSet& q = dm.QConfiguracaoFormulario;
        if (q.IsEmpty())
            return;
        TzvDataSet& l = dm.QListasFormulario;
        for (TDBGridC* grade : Form->findChildren<TDBGridC*>()) {
            AbreListasFormulario(grade->objectName());
            if (l.IsEmpty())
                continue;
            grade->LoadColumns(l.FieldByName(QStringLiteral("lista")).AsBytes());
            QFont fonte = grade->font();
            if (const int tamanho = l.FieldByName(QStringLiteral("tamanhofonte")).AsInteger(); tamanho > 0)
                fonte.setPointSize(tamanho);
            const bool negrito = l.FieldByName(QStringLiteral("negrito")).AsBoolean();
            fonte.setBold(negrito);
            fonte.setItalic(false);
            fonte.setUnderline(false);
            fonte.setStrikeOut(false);
            grade->setFont(fonte);
            // One field, with its direction, is applied; anything else keeps only the marks of the titles.
            const QString ordem = l.FieldByName(QStringLiteral("ordenacao")).AsString().trimmed();
            const QStringList campos = zvui::CamposDaOrdenacao(ordem);
            if (TzvDataSet* ds = grade->DataSet(); ds && campos.size() == 1 && ds->FindField(campos[0]))
                zvui::DefineOrdenacao(*ds, ordem);
        }
        CodigoUltimaOrdenacao = q.FieldByName(QStringLiteral("codigoultimaordenacao")).AsInteger();
    } catch (const std::exception& e) {
        zv::GravaLog(Modulo, QString(), QStringLiteral("CarregaConfiguracaoFormulario"), Mensagem(e), true, false);
    }
}

// --- searching and ordering -------------------------------------------------------------------------------
void PesquisaFiltrarLista(TDBGridC* Grid, TDataSource* DS, const QString& Texto, int Tipo)
{
    try {
        TzvDataSet* ds = DS ? DS->DataSet() : nullptr;
        if (!ds)
            return;
        if (Texto.isEmpty()) {
            ds->SetFilter(QString());
            ds->SetFiltered(false);
            return;
        }
        // The text is a literal of the filter: its quotes are doubled.
        const QString literal = QStringLiteral("'%") + QString(Texto).replace(QLatin1Char('\''), QStringLiteral("''")) + QStringLiteral("%'");
        QString filtro;
        if (Tipo == 0) {
            const QStringList campos = zvui::CamposDaOrdenacao(zvui::OrdenacaoDe(*ds));
            if (campos.isEmpty()) {
                zv::ExibeMensagem(QStringLiteral("Selecione uma Coluna a ser Pesquisada!"), zv::TAPressioneESC);
                ds->SetFilter(QString());
                return;
            }
            QStringList partes;
            for (const QString& c : campos)
                partes << c + QStringLiteral(" like") + literal;
            filtro = partes.join(QStringLiteral(" or "));
        } else {
            QStringList grupos;
            for (const QString& termo : TPaginacao::Itens(Texto)) {
                QStringList partes;
                const QString lit = QStringLiteral("'%") + QString(termo).replace(QLatin1Char('\''), QStringLiteral("''")) + QStringLiteral("%'");
                for (const TColumn& c : Grid->Columns())
                    if (c.Visivel && ds->FindField(c.FieldName))
                        partes << c.FieldName + QStringLiteral(" like") + lit;
                if (!partes.isEmpty())
                    grupos << QStringLiteral("(") + partes.join(QStringLiteral(" or ")) + QStringLiteral(")");
            }
            filtro = grupos.join(QStringLiteral(" and "));
        }
        ds->FilterCaseInsensitive = true;
        ds->SetFilter(filtro);
        ds->SetFiltered(true);
    } catch (const std::exception& e) {
        zv::GravaLog(Modulo, QString(), QStringLiteral("PesquisaFiltrarLista"), Mensagem(e), true, false);
    }
}

void CarregaOrdenacaoLista(const QString& ModuloNome, TzvDataSet& QOrdenacao, TDBLookupComboBoxC* Lookup,
                           int& CodigoUltimaOrdenacao, TDBGridC* Grid)
{
    QOrdenacao.Close();
    QOrdenacao.ParamByName(QStringLiteral("modulo")).SetAsString(ModuloNome);
    QOrdenacao.Open();
    if (CodigoUltimaOrdenacao < 1) {
        if (Lookup)
            Lookup->Limpar();
        return;
    }
    if (!QOrdenacao.Locate(QStringLiteral("codordenacao"), Variant(CodigoUltimaOrdenacao))) {
        // The ordering was deleted: nothing to apply.
        if (Lookup)
            Lookup->Limpar();
        return;
    }
    if (Lookup)
        Lookup->SetKeyValue(Variant(CodigoUltimaOrdenacao));
    AplicaOrdenacao(QOrdenacao.FieldByName(QStringLiteral("posicionainiciolista")).AsBoolean(), Lookup, Grid, CodigoUltimaOrdenacao);
}

void AplicaOrdenacao(bool PosicionaInicio, TDBLookupComboBoxC* Lookup, TDBGridC* Grid, int& CodigoUltimaOrdenacao)
{
    if (!Lookup || Lookup->KeyValue().IsNullOrEmpty() || Lookup->KeyValue().ToInt() <= 0)
        return;
    Grid->LimparTitulos();
    TzvDataSet& q = DM().QCamposOrdenacao;
    q.Close();
    q.ParamByName(QStringLiteral("codordenacao")).SetAsInteger(Lookup->KeyValue().ToInt());
    q.Open();
    if (q.IsEmpty())
        return;
    QStringList partes;
    for (q.First(); !q.Eof(); q.Next())
        partes << QStringLiteral(" ") + q.FieldByName(QStringLiteral("campo")).AsString()
                      + (q.FieldByName(QStringLiteral("decrescente")).AsBoolean() ? QStringLiteral(" DESC") : QString());
    CodigoUltimaOrdenacao = Lookup->KeyValue().ToInt();
    if (TzvDataSet* ds = Grid->DataSet()) {
        zvui::DefineOrdenacao(*ds, partes.join(QStringLiteral(" ,")));
        if (PosicionaInicio)
            ds->First();
        else
            ds->Last();
    }
}

void MontaCamposPesquisa(TzvDataSet& Query, TDBGridC* Grid)
{
    QStringList selects;
    auto q = [](const QString& s) { return QLatin1Char('\'') + QString(s).replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\''); };
    TzvDataSet* ds = Grid->DataSet();
    for (const TColumn& c : Grid->Columns()) {
        if (!c.Visivel)
            continue;
        const TField* f = ds ? ds->FindField(c.FieldName) : nullptr;
        const QString tipo = f ? f->ClassName() : QString();
        selects << QStringLiteral("select cast( ") + q(c.FieldName) + QStringLiteral(" as varchar(150)) as campo, cast( ")
                       + q(TDBGridC::TituloSemSetas(c.Titulo)) + QStringLiteral(" as varchar(150)) as caption,cast( ")
                       + q(tipo) + QStringLiteral(" as varchar(150)) as tipo");
    }
    if (selects.isEmpty())
        selects << QStringLiteral("select cast('' as varchar(150)) as campo, cast('' as varchar(150)) as caption, "
                                  "cast('' as varchar(150)) as tipo where false");
    Query.Close();
    Query.SetSQL(selects.join(QStringLiteral(" union all ")));
    Query.Open();
    Query.First();
}

void EditarColunasLista(const QString&, TDBGridC* Grid)
{
    auto dialogo = std::make_unique<TFEditarLista>(Grid->window());
    dialogo->Prepara(*Grid);
    dialogo->exec();
    dialogo->Aplica(*Grid);
}

void PesquisaPadrao(const QString& CampoChave, int Codigo, TDataSource* Lista)
{
    try {
        if (Codigo <= 0 || !Lista || !Lista->DataSet())
            return;
        TzvDataSet* ds = Lista->DataSet();
        if (!ds->Locate(CampoChave, Variant(Codigo))) {
            ds->Refresh();
            ds->Locate(CampoChave, Variant(Codigo));
        }
    } catch (const std::exception& e) {
        zv::GravaLog(Modulo, QString(), QStringLiteral("PesquisaPadrao"), Mensagem(e), true, false);
    }
}

void PesquisaPadrao(int Codigo, TDBLookupComboBoxC* Lookup)
{
    try {
        if (Codigo <= 0 || !Lookup)
            return;
        if (TzvDataSet* lista = Lookup->ListaDataSet(); lista && lista->Active())
            lista->Refresh();
        if (TField* f = Lookup->Campo()) {
            TzvDataSet* ds = Lookup->DataSource()->DataSet();
            if (ds->State() == dsBrowse)
                ds->Edit();
            f->SetAsInteger(Codigo);
        }
        Lookup->SetKeyValue(Variant(Codigo));
    } catch (const std::exception& e) {
        zv::GravaLog(Modulo, QString(), QStringLiteral("PesquisaPadrao"), Mensagem(e), true, false);
    }
}

void PreencheParametro(TDataSource* Cadastro, TDataSource* Lista)
{
    try {
        TzvDataSet* q = Cadastro->DataSet();
        TzvDataSet* l = Lista->DataSet();
        q->Close();
        for (TzvParametro& p : q->Params())
            if (TField* f = l->FindField(p.Name))
                p.SetValue(f->Value());
        q->Open();
    } catch (const std::exception& e) {
        zv::GravaLog(Modulo, QString(), QStringLiteral("PreencheParametro"), Mensagem(e), true, false);
    }
}

QStringList ListaString(const QString& Texto, const QString& Delimitadores)
{
    QStringList r;
    QString atual;
    for (const QChar c : Texto) {
        if (Delimitadores.contains(c)) {
            r << atual;
            atual.clear();
        } else
            atual += c;
    }
    r << atual;
    return r;
}

void HabilitaDicas(QWidget* Form)
{
    if (Form)
        Form->setToolTipDuration(-1);
}

void ChamaSugestao()
{
    auto form = std::make_unique<TFSugestao>(QApplication::activeWindow());
    form->exec();
}
