#include "ui/controles/uPaginacao.h"

#include "persistence/sql/zvSQLTexto.h"
#include "platform/Regional.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <QDateTime>
#include <QRegularExpression>

#include <cmath>

namespace {

const QString SetaAbaixo = QStringLiteral(" ↓");
const QString SetaAcima = QStringLiteral(" ↑");

QString LimparSetas(QString s)
{
    s.remove(SetaAbaixo);
    s.remove(SetaAcima);
    return s;
}

// Where a top-level ORDER BY starts in `sql` (-1 when there is none outside parentheses and quotes).
qsizetype InicioOrderBy(const QString& sql)
{
    return zv::sql::InicioClausula(sql, QStringLiteral("order by"), true);
}

} // namespace

TPaginacao::TPaginacao(QObject* parent) : QObject(parent) {}

TPaginacao::~TPaginacao() = default;

void TPaginacao::SetCbCampoPesquisa(QComboBox* cb)
{
    FCbCampoPesquisa = cb;
    if (!cb)
        return;
    connect(cb, &QComboBox::currentIndexChanged, this, [this] { PreencherOperadores(); });
    if (cb->count() == 0)
        cb->addItem(QStringLiteral("Todos"));
    cb->setCurrentIndex(0);
}

void TPaginacao::SetCbOperadorPesquisa(QComboBox* cb)
{
    FCbOperadorPesquisa = cb;
    if (!cb)
        return;
    connect(cb, &QComboBox::currentIndexChanged, this, [this] { OperadorAlterado(); });
    cb->clear();
    cb->setEnabled(false);
}

void TPaginacao::SetEdtPesquisa(QLineEdit* edt)
{
    FEdtPesquisa = edt;
    if (edt && !FundoEdtPesquisa.trimmed().isEmpty())
        edt->setPlaceholderText(FundoEdtPesquisa);
}

void TPaginacao::SetCbLimit(QComboBox* cb)
{
    FCbLimit = cb;
    PaginaAtual = 1;
    if (cb)
        connect(cb, &QComboBox::currentTextChanged, this, [this] { LimiteAlterado(); });
}

void TPaginacao::SetBtnPg(int slot, QAbstractButton* botao)
{
    if (slot < 1 || slot > 5)
        return;
    FBotoes[static_cast<size_t>(slot - 1)] = botao;
    if (botao)
        connect(botao, &QAbstractButton::clicked, this, [this, botao] { IrParaPagina(botao->property("Tag").toInt()); });
}

QAbstractButton* TPaginacao::BtnPg(int slot) const
{
    return slot >= 1 && slot <= 5 ? FBotoes[static_cast<size_t>(slot - 1)].data() : nullptr;
}

int TPaginacao::GetItensPorPagina() const
{
    const int padrao = ItensPorPaginaDefault < 1 ? 25 : ItensPorPaginaDefault;
    if (!FCbLimit)
        return padrao;
    bool ok = false;
    const int n = FCbLimit->currentText().trimmed().toInt(&ok);
    return ok && n > 0 ? n : padrao;
}

QString TPaginacao::Origem(const TField& f) const
{
    return f.Origem().isEmpty() ? f.FieldName() : f.Origem();
}

void TPaginacao::RestoreSqlQuery()
{
    if (Query && !SqlOriginal.isEmpty())
        Query->SetSQL(SqlOriginal);
}

void TPaginacao::AbrirLista()
{
    if (!Query)
        return;
    if (PaginaAtual == 0)
        PaginaAtual = 1;
    AplicarPadroes();
    if (CampoOrdenacao.isEmpty())
        for (int i = 0; i < Query->FieldCount(); ++i)
            if (const TField* f = Query->Fields(i); f->Visible) {
                CampoOrdenacao = Origem(*f);
                TextoCampoOrdenado = f->DisplayLabel;
                break;
            }
    // The search needs the fields, which a query without declared fields loses when it closes.
    TCondicaoSQL pesquisa;
    const bool pesquisar = !TextoPesquisar.trimmed().isEmpty();
    if (pesquisar) {
        if (FCbCampoPesquisa)
            CampoPesquisar = FCbCampoPesquisa->currentText();
        OperadorPesquisa = FCbOperadorPesquisa && FCbOperadorPesquisa->isEnabled() ? FCbOperadorPesquisa->currentText() : QString();
        pesquisa = MontaPesquisa(TextoPesquisar);
    }
    Query->Close();
    if (!SqlOriginal.trimmed().isEmpty())
        Query->SetSQL(SqlOriginal);
    else
        SqlOriginal = Query->SQL();
    if (PreencherParametros)
        PreencherParametros();
    if (pesquisar && Query->FieldCount() == 0) {
        // Never opened yet: learn the fields from an empty read of the base query.
        Query->SetSQL(SqlOriginal + QStringLiteral(" limit 0"));
        Query->Open();
        pesquisa = MontaPesquisa(TextoPesquisar);
        Query->Close();
        Query->SetSQL(SqlOriginal);
    }
    if (!pesquisa.Vazia()) {
        const bool temWhere = Query->SQL().toUpper().contains(QLatin1String("WHERE"));
        // In parentheses, so that an "or" of the search never widens what the base query selects.
        Query->SetSQL(Query->SQL() + (temWhere ? QStringLiteral(" and (") : QStringLiteral(" where (")) + pesquisa.Texto
                      + QStringLiteral(")"));
        zvui::AplicaParametros(*Query, pesquisa.Parametros);
    }
    ContarRegistros();
    if (!CampoOrdenacao.trimmed().isEmpty()) {
        QString sql = Query->SQL();
        const qsizetype ob = InicioOrderBy(sql);
        if (ob >= 0)
            sql.truncate(ob);
        Query->SetSQL(sql + QStringLiteral(" order by ") + CampoOrdenacao);
    }
    Query->SetSQL(Query->SQL() + QStringLiteral("\n   LIMIT :itenspagina OFFSET( :pagina - 1) * :itenspagina   "));
    Query->ParamByName(QStringLiteral("pagina")).SetAsInteger(PaginaAtual);
    Query->ParamByName(QStringLiteral("itenspagina")).SetAsInteger(ItensPorPagina());
    Query->Open();
    CalcularTotais();
    AtualizarTextos();
    AtualizarBotoes();
    PreencherCampos();
    if (DepoisAbrirLista)
        DepoisAbrirLista();
}

void TPaginacao::ContarRegistros()
{
    if (!Query || !Query->Connection())
        return;
    TzvDataSet contagem(Query->Connection());
    contagem.SetSQL(QStringLiteral("select count(*) as totalregistros from ( ") + Query->SQL() + QStringLiteral(" ) as q1"));
    zvui::CopiaParametros(*Query, contagem);
    contagem.Open();
    TotalRegistros = contagem.FieldByName(QStringLiteral("totalregistros")).AsInteger();
}

void TPaginacao::CalcularTotais()
{
    const int itens = ItensPorPagina();
    PaginaTotal = (TotalRegistros + itens - 1) / itens;
    if (TotalRegistros == 0) {
        // Nothing matched: the range says so instead of promising rows 1 to 25.
        RegistroInicial = 0;
        RegistroFinal = 0;
        return;
    }
    RegistroInicial = PaginaAtual < 2 ? 1 : (PaginaAtual - 1) * itens + 1;
    RegistroFinal = PaginaAtual == PaginaTotal ? TotalRegistros : RegistroInicial + itens - 1;
}

void TPaginacao::AtualizarTextos()
{
    TextoTotalRegistros = QStringLiteral("Mostrando de %1 até %2 de %3 registros").arg(RegistroInicial).arg(RegistroFinal).arg(TotalRegistros);
    TextoTotalPagina = QStringLiteral("Pagina %1 / %2").arg(TotalRegistros == 0 ? 0 : PaginaAtual).arg(PaginaTotal);
    if (FLbRegistros)
        FLbRegistros->setText(TextoTotalRegistros);
    if (FLbPagina)
        FLbPagina->setText(TextoTotalPagina);
}

void TPaginacao::AtualizarBotoes()
{
    for (const auto& b : FBotoes)
        if (!b)
            return;
    for (int i = 5; i >= 1; --i) {
        QAbstractButton* b = FBotoes[static_cast<size_t>(i - 1)];
        int tag;
        if (PaginaTotal - 3 < PaginaAtual)
            tag = i + PaginaTotal - 5;
        else if (PaginaAtual < 4)
            tag = i;
        else
            tag = PaginaAtual + i - 3;
        b->setProperty("Tag", tag);
        if (tag < 1) {
            b->setText(QString());
            b->setEnabled(false);
        } else {
            b->setText(QString::number(tag));
            b->setEnabled(true);
        }
        QFont f = b->font();
        f.setBold(tag == PaginaAtual && tag >= 1);
        b->setFont(f);
    }
}

void TPaginacao::PreencherCampos()
{
    if (!FCbCampoPesquisa || !Query)
        return;
    QString lembrado = FCbCampoPesquisa->currentText();
    if (lembrado.trimmed().isEmpty() || lembrado == QLatin1String("Todos"))
        lembrado = QStringLiteral("Todos");
    QStringList itens{QStringLiteral("Todos")};
    for (int i = 0; i < Query->FieldCount(); ++i)
        if (const TField* f = Query->Fields(i); f->Visible)
            itens << LimparSetas(f->DisplayLabel);
    const QSignalBlocker bloqueio(FCbCampoPesquisa);
    FCbCampoPesquisa->clear();
    FCbCampoPesquisa->addItems(itens);
    const int i = FCbCampoPesquisa->findText(lembrado);
    FCbCampoPesquisa->setCurrentIndex(i < 0 ? 0 : i);
}

QStringList TPaginacao::OperadoresDoTipo(TFieldType tipo)
{
    if (tipo == ftUnknown || zv::EhTipoTexto(tipo))
        return {QStringLiteral("Contém"), QStringLiteral("Igual")};
    if (zv::EhTipoInteiro(tipo) || zv::EhTipoReal(tipo) || zv::EhTipoData(tipo))
        return {QStringLiteral("Igual"), QStringLiteral("Maior"), QStringLiteral("Maior ou Igual"), QStringLiteral("Menor"),
                QStringLiteral("Menor ou Igual"), QStringLiteral("Entre")};
    return {};
}

void TPaginacao::PreencherOperadores()
{
    if (FEdtPesquisa)
        FEdtPesquisa->clear();
    CampoPesquisar.clear();
    if (FEdtPesquisa)
        FEdtPesquisa->setPlaceholderText(QStringLiteral("  "));
    if (!FCbOperadorPesquisa)
        return;
    const QSignalBlocker bloqueio(FCbOperadorPesquisa);
    FCbOperadorPesquisa->clear();
    FCbOperadorPesquisa->setEnabled(false);
    const QString escolhido = FCbCampoPesquisa ? FCbCampoPesquisa->currentText() : QString();
    if (escolhido == QLatin1String("Todos") || !Query)
        return;
    for (int i = 0; i < Query->FieldCount(); ++i)
        if (const TField* f = Query->Fields(i); LimparSetas(f->DisplayLabel) == escolhido) {
            const QStringList ops = OperadoresDoTipo(f->DataType());
            if (!ops.isEmpty()) {
                FCbOperadorPesquisa->addItems(ops);
                FCbOperadorPesquisa->setEnabled(true);
                FCbOperadorPesquisa->setCurrentIndex(0);
            }
            break;
        }
}

void TPaginacao::OperadorAlterado()
{
    if (FEdtPesquisa)
        FEdtPesquisa->clear();
    CampoPesquisar.clear();
    const QString campo = FCbCampoPesquisa ? FCbCampoPesquisa->currentText() : QString();
    const QString cue = FCbOperadorPesquisa && FCbOperadorPesquisa->currentText() == QLatin1String("Entre")
                            ? QStringLiteral("De: ") + campo + QStringLiteral(" Até: ") + campo
                            : QStringLiteral("  ");
    if (FEdtPesquisa)
        FEdtPesquisa->setPlaceholderText(cue);
}

void TPaginacao::AplicarPadroes()
{
    if (!CampoPesquisaPadrao.trimmed().isEmpty()) {
        if (FCbCampoPesquisa) {
            if (FCbCampoPesquisa->count() <= 1)
                PreencherCampos();
            const int i = FCbCampoPesquisa->findText(CampoPesquisaPadrao.trimmed());
            const QSignalBlocker bloqueio(FCbCampoPesquisa);
            FCbCampoPesquisa->setCurrentIndex(i < 0 ? 0 : i);
        }
        PreencherOperadores();
        CampoPesquisaPadrao.clear();
    }
    if (!OperadorPadrao.trimmed().isEmpty()) {
        if (FCbOperadorPesquisa && FCbOperadorPesquisa->count() > 0) {
            const int i = FCbOperadorPesquisa->findText(OperadorPadrao.trimmed());
            const QSignalBlocker bloqueio(FCbOperadorPesquisa);
            FCbOperadorPesquisa->setCurrentIndex(i < 0 ? 0 : i);
            OperadorAlterado();
        }
        OperadorPadrao.clear();
    }
    if (!OrdenacaoPadrao.trimmed().isEmpty()) {
        CampoOrdenacao = OrdenacaoPadrao;
        static const QRegularExpression direcao(QStringLiteral(" (ASC|DESC)"), QRegularExpression::CaseInsensitiveOption);
        const QString resto = QString(OrdenacaoPadrao).remove(direcao).trimmed();
        if (Query)
            for (int i = 0; i < Query->FieldCount(); ++i)
                if (const TField* f = Query->Fields(i); Origem(*f) == resto)
                    TextoCampoOrdenado = f->DisplayLabel;
        OrdenacaoPadrao.clear();
    }
}

void TPaginacao::AdicionaPesquisa()
{
    TextoPesquisar = FEdtPesquisa ? FEdtPesquisa->text() : QString();
    PaginaAtual = 1;
    AbrirLista();
}

void TPaginacao::Ir_Primeira(QObject*)
{
    PaginaAtual = 1;
    AbrirLista();
}

void TPaginacao::Ir_Anterior(QObject*)
{
    PaginaAtual = std::max(1, PaginaAtual - 1);
    AbrirLista();
}

void TPaginacao::Ir_Proxima(QObject*)
{
    PaginaAtual = std::max(1, std::min(PaginaTotal, PaginaAtual + 1));
    AbrirLista();
}

void TPaginacao::Ir_Ultima(QObject*)
{
    PaginaAtual = std::max(1, PaginaTotal);
    AbrirLista();
}

void TPaginacao::IrParaPagina(int pagina)
{
    if (pagina < 1)
        return;
    PaginaAtual = pagina;
    AbrirLista();
}

void TPaginacao::LimiteAlterado()
{
    PaginaAtual = 1;
    if (Query && (Query->Active() || !SqlOriginal.isEmpty()))
        AbrirLista();
}

// --- the search -------------------------------------------------------------------------------------------
bool TPaginacao::EhNumero(const QString& texto)
{
    const QString t = texto.trimmed();
    if (t == QLatin1String("0"))
        return true;
    bool ok = false;
    const qlonglong i = t.toLongLong(&ok);
    if (ok)
        return i != 0;
    QString p = t;
    const qsizetype virgula = p.indexOf(u',');
    if (virgula >= 0)
        p[virgula] = u'.';
    const double d = p.toDouble(&ok);
    return ok && d != 0;
}

bool TPaginacao::EhData(const QString& texto)
{
    bool ok = false;
    zv::Regional::LeData(texto.trimmed(), &ok);
    if (ok)
        return true;
    return QDateTime::fromString(texto.trimmed(), QStringLiteral("dd/MM/yyyy hh:mm:ss")).isValid();
}

bool TPaginacao::EhBooleano(const QString& texto)
{
    const QString t = texto.trimmed().toUpper();
    return t == QLatin1String("SIM") || t == QStringLiteral("NÃO") || t == QLatin1String("NAO") || t == QLatin1String("TRUE")
        || t == QLatin1String("FALSE");
}

QString TPaginacao::TextoParaBooleano(const QString& texto)
{
    const QString t = texto.trimmed().toUpper();
    return t == QLatin1String("SIM") || t == QLatin1String("TRUE") ? QStringLiteral("true") : QStringLiteral("false");
}

QStringList TPaginacao::Itens(const QString& texto)
{
    QStringList itens;
    QString atual;
    bool protegido = false;
    for (const QChar c : texto.trimmed()) {
        if (c == u'|') {
            protegido = !protegido;
            continue;
        }
        if (!protegido && (c == u'*' || c == u' ')) {
            if (!atual.isEmpty())
                itens << atual;
            atual.clear();
            continue;
        }
        atual += c;
    }
    if (!atual.isEmpty())
        itens << atual;
    return itens;
}

QString TPaginacao::MontarComparacao(const QString& coluna, const QString& parametro, int& contador) const
{
    QString op;
    if (OperadorPesquisa.isEmpty() || OperadorPesquisa == QLatin1String("Contém") || OperadorPesquisa == QLatin1String("Igual"))
        op = QStringLiteral(" = ");
    else if (OperadorPesquisa == QLatin1String("Maior"))
        op = QStringLiteral(" > ");
    else if (OperadorPesquisa == QLatin1String("Maior ou Igual"))
        op = QStringLiteral(" >= ");
    else if (OperadorPesquisa == QLatin1String("Menor"))
        op = QStringLiteral(" < ");
    else if (OperadorPesquisa == QLatin1String("Menor ou Igual"))
        op = QStringLiteral(" <= ");
    else if (OperadorPesquisa == QLatin1String("Entre")) {
        if (contador == 1)
            op = QStringLiteral(" >= ");
        else if (contador == 2)
            op = QStringLiteral(" <= ");
        else
            return {};
    } else
        op = QStringLiteral(" = ");
    ++contador;
    return QStringLiteral(" ") + coluna + op + parametro + QStringLiteral(" ");
}

TCondicaoSQL TPaginacao::MontaPesquisa(const QString& texto) const
{
    TCondicaoSQL r;
    if (!Query || texto.trimmed().isEmpty())
        return r;
    const bool entre = OperadorPesquisa == QLatin1String("Entre");
    int contador = 1;
    QStringList partes;
    for (const QString& item : Itens(texto)) {
        QStringList condicoes;
        for (int i = 0; i < Query->FieldCount(); ++i) {
            const TField* f = Query->Fields(i);
            if (!f->Visible)
                continue;
            if (CampoPesquisar != QLatin1String("Todos") && LimparSetas(f->DisplayLabel) != CampoPesquisar)
                continue;
            const QString coluna = Origem(*f);
            const QString nome = QStringLiteral("pesquisa%1").arg(r.Parametros.size() + 1);
            const QString param = QLatin1Char(':') + nome;
            const TFieldType t = f->DataType();
            QString c;
            if (t == ftUnknown || zv::EhTipoTexto(t)) {
                if (OperadorPesquisa.isEmpty() || OperadorPesquisa == QLatin1String("Contém")) {
                    c = QStringLiteral(" ") + coluna + QStringLiteral(" ilike ") + param + QStringLiteral(" ");
                    r.Parametros.emplace_back(nome, Variant(QLatin1Char('%') + item + QLatin1Char('%')));
                } else if (OperadorPesquisa == QLatin1String("Igual")) {
                    c = QStringLiteral(" ") + coluna + QStringLiteral(" = ") + param + QStringLiteral(" ");
                    r.Parametros.emplace_back(nome, Variant(item));
                }
            } else if (zv::EhTipoInteiro(t) || zv::EhTipoReal(t)) {
                if (EhNumero(item)) {
                    QString p = item.trimmed();
                    const qsizetype virgula = p.indexOf(u',');
                    if (virgula >= 0)
                        p[virgula] = u'.';
                    c = MontarComparacao(coluna, QStringLiteral("cast(") + param + QStringLiteral(" as numeric)"), contador);
                    if (!c.isEmpty())
                        r.Parametros.emplace_back(nome, Variant(p));
                }
            } else if (t == ftBoolean) {
                if (EhBooleano(item))
                    c = QStringLiteral(" ") + coluna + QStringLiteral(" is ") + TextoParaBooleano(item) + QStringLiteral(" ");
            } else if (zv::EhTipoData(t)) {
                if (EhData(item)) {
                    bool ok = false;
                    QDateTime dt = QDateTime(zv::Regional::LeData(item.trimmed(), &ok), QTime(0, 0));
                    if (!ok)
                        dt = QDateTime::fromString(item.trimmed(), QStringLiteral("dd/MM/yyyy hh:mm:ss"));
                    c = MontarComparacao(coluna, QStringLiteral("cast(") + param + QStringLiteral(" as timestamp)"), contador);
                    if (!c.isEmpty())
                        r.Parametros.emplace_back(nome, Variant(dt.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss"))));
                }
            }
            if (!c.isEmpty())
                condicoes << c;
        }
        if (condicoes.isEmpty())
            continue;
        partes << (entre ? condicoes.join(QStringLiteral(" and ")) : QStringLiteral("( ") + condicoes.join(QStringLiteral(" or ")) + QStringLiteral(" )"));
    }
    r.Texto = partes.join(QStringLiteral(" and "));
    return r;
}
