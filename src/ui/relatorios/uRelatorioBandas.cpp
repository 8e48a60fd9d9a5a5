#include "ui/relatorios/uRelatorioBandas.h"

#include "persistence/values/zvExcecao.h"
#include "platform/Regional.h"
#include "platform/Relogio.h"

#include <QPainter>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include <cmath>

namespace {

constexpr double UnidadesPorMm = 3.7795;
constexpr double AlturaUtil = (297.0 - 10.0) * UnidadesPorMm;   // portrait, inside the margins
constexpr double AlturaUtilPaisagem = (210.0 - 10.0) * UnidadesPorMm;

} // namespace

TMemoRelatorio& TBandaRelatorio::CriaMemo(const QString& texto)
{
    TMemoRelatorio m;
    m.Nome = QStringLiteral("Memo%1").arg(Memos.size() + 1);
    m.Texto = texto;
    Memos.push_back(std::move(m));
    return Memos.back();
}

double TRelatorioBandas::AlturaLinha(int tamanhoFonte)
{
    return tamanhoFonte == 10 ? 17.00787402 : tamanhoFonte * 17.00787402 / 10;
}

TRelatorioBandas::TRelatorioBandas(TOrientacao orientacao) : FOrientacao(orientacao)
{
    const double largura = LarguraBanda();
    ReportTitle1 = {QStringLiteral("ReportTitle1"), 64.2519685, {}};
    PageHeader1 = {QStringLiteral("PageHeader1"), 17.00787402, {}};
    MasterData1 = {QStringLiteral("MasterData1"), 17.00787402, {}};
    Footer1 = {QStringLiteral("Footer1"), 17.00787402, {}};
    PageFooter1 = {QStringLiteral("PageFooter1"), 17.00787402, {}};

    TMemoRelatorio& titulo = ReportTitle1.CriaMemo(QStringLiteral("TITULO"));
    titulo.Nome = QStringLiteral("TITULO");
    titulo.Caixa = QRectF(0, 3.77952756, largura, 22.67716535);
    titulo.Fonte = QFont(QStringLiteral("Arial"), 14);
    titulo.Alinhamento = Qt::AlignCenter;
    TMemoRelatorio& razao = ReportTitle1.CriaMemo(QString());
    razao.Nome = QStringLiteral("frxDBEmitenterazaosocial");
    razao.Caixa = QRectF((largura - 347.71676) / 2, 26.45669291, 347.71676, 22.67716535);
    razao.Fonte = QFont(QStringLiteral("Arial"), 14);
    razao.Alinhamento = Qt::AlignCenter;
    TMemoRelatorio& hora = ReportTitle1.CriaMemo(QStringLiteral("[TIME]"));
    hora.Nome = QStringLiteral("SysMemo1");
    hora.Caixa = QRectF(largura - 49.38, 49.13385827, 45.35436, 13.22834646);
    hora.Fonte = QFont(QStringLiteral("Arial"), 8);
    TMemoRelatorio& data = ReportTitle1.CriaMemo(QStringLiteral("[DATE]"));
    data.Nome = QStringLiteral("SysMemo2");
    data.Caixa = QRectF(largura - 111.11, 49.13385827, 60.47248, 13.22834646);
    data.Fonte = QFont(QStringLiteral("Arial"), 8);
    TMemoRelatorio& pagina = PageFooter1.CriaMemo(QStringLiteral("[PAGE#] de [TOTALPAGES#]"));
    pagina.Nome = QStringLiteral("SysMemo3");
    pagina.Caixa = QRectF(largura - 98.27, 0, 94.48825, 17.00787402);
    pagina.Alinhamento = Qt::AlignRight | Qt::AlignVCenter;
}

QPageLayout TRelatorioBandas::Pagina() const
{
    return QPageLayout(QPageSize(QPageSize::A4), FOrientacao == Retrato ? QPageLayout::Portrait : QPageLayout::Landscape,
                       QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter);
}

int TRelatorioBandas::Prepara()
{
    const QDateTime agora = zv::Agora();
    FData = zv::Regional::FormataData(agora.date());
    FHora = zv::Regional::FormataHora(agora.time());
    FPaginas.clear();
    const double util = FOrientacao == Retrato ? AlturaUtil : AlturaUtilPaisagem;
    const int linhas = DataSet && DataSet->Active() ? DataSet->RecordCount() : 0;
    int linha = 0;
    bool rodapePosto = false;
    while (!rodapePosto) {
        TPagina pg;
        pg.Titulo = FPaginas.empty();
        pg.PrimeiraLinha = linha;
        double livre = util - PageFooter1.Altura - PageHeader1.Altura - (pg.Titulo ? ReportTitle1.Altura : 0);
        while (linha < linhas && livre >= MasterData1.Altura) {
            livre -= MasterData1.Altura;
            ++linha;
            ++pg.Linhas;
        }
        if (linha >= linhas && livre >= Footer1.Altura) {
            pg.Rodape = true;
            rodapePosto = true;
        }
        if (pg.Linhas == 0 && !pg.Rodape && !pg.Titulo && FPaginas.size() > 1000)
            throw Exception(QStringLiteral("As linhas do relatório não cabem na página"));
        FPaginas.push_back(pg);
    }
    return TotalPaginas();
}

double TRelatorioBandas::ValorCampo(int linha, const QString& campo) const
{
    const TField* f = DataSet ? DataSet->FindField(campo) : nullptr;
    if (!f)
        throw Exception(QStringLiteral("Campo \"%1\" não existe nos dados do relatório").arg(campo));
    const Variant v = DataSet->ValorVisivel(linha, f->Index());
    if (v.IsNullOrEmpty())
        return 0;
    try {
        return v.ToDouble();
    } catch (const std::exception&) {
        return 0;
    }
}

QString TRelatorioBandas::Formata(double valor, const QString& formato) const
{
    if (std::isnan(valor))
        return QString();
    int casas = -1;
    bool moeda = false;
    if (formato == QLatin1String("%2.2f"))
        casas = 2;
    else if (formato == QLatin1String("%2.4f"))
        casas = 4;
    else if (formato == QLatin1String("%2.2m"))
        casas = 2, moeda = true;
    else if (formato == QLatin1String("%2.4m"))
        casas = 4, moeda = true;
    if (casas < 0) {
        QString s = QString::number(valor, 'g', 15);
        s.replace(u'.', QChar(zv::Regional::SeparadorDecimal));
        return s;
    }
    const QString n = zv::Regional::FormataNumero(valor, casas, moeda);
    return moeda ? QStringLiteral("R$ ") + n : n;
}

QString TRelatorioBandas::TextoMemo(const TMemoRelatorio& m, int linha, int pagina) const
{
    const int linhas = DataSet && DataSet->Active() ? DataSet->RecordCount() : 0;
    if (m.Expressao) {
        auto valor = [&](int l) { return m.Expressao->Avalia([&](const QString& c) { return ValorCampo(l, c); }); };
        if (!m.Expressao->Soma())
            return Formata(valor(linha), m.Formato);
        double soma = 0;
        for (int l = 0; l < linhas; ++l)
            if (const double v = valor(l); !std::isnan(v))
                soma += v;
        return Formata(soma, m.Formato);
    }
    if (!m.CampoSoma.isEmpty()) {
        double soma = 0;
        for (int l = 0; l < linhas; ++l)
            soma += ValorCampo(l, m.CampoSoma);
        return Formata(soma, m.Formato);
    }
    if (m.TextoLinha)
        return m.TextoLinha(linha);
    if (!m.Campo.isEmpty()) {
        const TField* f = DataSet ? DataSet->FindField(m.Campo) : nullptr;
        if (!f)
            throw Exception(QStringLiteral("Campo \"%1\" não existe nos dados do relatório").arg(m.Campo));
        const Variant v = DataSet->ValorVisivel(linha, f->Index());
        if (!m.Formato.isEmpty() && (zv::EhTipoReal(f->DataType()) || zv::EhTipoInteiro(f->DataType())))
            return v.IsNullOrEmpty() ? QString() : Formata(v.ToDouble(), m.Formato);
        return DataSet->TextoVisivel(linha, f->Index());
    }
    QString t = m.Nome == QLatin1String("TITULO") ? Titulo : m.Nome == QLatin1String("frxDBEmitenterazaosocial") ? RazaoSocial : m.Texto;
    t.replace(QLatin1String("[PAGE#]"), QString::number(pagina));
    t.replace(QLatin1String("[TOTALPAGES#]"), QString::number(TotalPaginas()));
    t.replace(QLatin1String("[DATE]"), FData);
    t.replace(QLatin1String("[TIME]"), FHora);
    return t;
}

void TRelatorioBandas::DesenhaBanda(QPainter& p, const TBandaRelatorio& banda, double topo, int linha, int pagina) const
{
    if (&banda == &MasterData1 && Zebrado && (linha + 1) % 2 == 1)
        p.fillRect(QRectF(0, topo, LarguraBanda(), banda.Altura), QColor(0xE4, 0xE4, 0xE4));
    for (const TMemoRelatorio& m : banda.Memos) {
        const QRectF caixa = m.Caixa.translated(0, topo);
        // Points are 1/72 inch and report units 1/96: the font is sized in units, whatever the device.
        QFont fonte = m.Fonte;
        fonte.setPixelSize(std::max(1, static_cast<int>(std::lround(m.Fonte.pointSizeF() * 96.0 / 72.0))));
        p.setFont(fonte);
        p.drawText(caixa.adjusted(2, 0, -2, 0), static_cast<int>(m.Alinhamento) | Qt::TextWordWrap, TextoMemo(m, linha, pagina));
        if (m.Bordas & bmEsquerda)
            p.drawLine(caixa.topLeft(), caixa.bottomLeft());
        if (m.Bordas & bmTopo)
            p.drawLine(caixa.topLeft(), caixa.topRight());
        if (m.Bordas & bmDireita)
            p.drawLine(caixa.topRight(), caixa.bottomRight());
        if (m.Bordas & bmBase)
            p.drawLine(caixa.bottomLeft(), caixa.bottomRight());
    }
}

void TRelatorioBandas::Desenha(QPagedPaintDevice& dispositivo)
{
    if (FPaginas.empty())
        Prepara();
    QPainter p(&dispositivo);
    // Report units are pixels at 96 dpi.
    const double escala = dispositivo.logicalDpiX() / 96.0;
    const double util = FOrientacao == Retrato ? AlturaUtil : AlturaUtilPaisagem;
    p.scale(escala, escala);
    for (size_t i = 0; i < FPaginas.size(); ++i) {
        if (i > 0)
            dispositivo.newPage();
        const TPagina& pg = FPaginas[i];
        const int numero = static_cast<int>(i) + 1;
        double topo = 0;
        if (pg.Titulo) {
            p.drawRect(QRectF(0, 0, LarguraBanda(), ReportTitle1.Altura));
            DesenhaBanda(p, ReportTitle1, topo, 0, numero);
            topo += ReportTitle1.Altura;
        }
        DesenhaBanda(p, PageHeader1, topo, 0, numero);
        topo += PageHeader1.Altura;
        for (int l = pg.PrimeiraLinha; l < pg.PrimeiraLinha + pg.Linhas; ++l) {
            DesenhaBanda(p, MasterData1, topo, l, numero);
            topo += MasterData1.Altura;
        }
        if (pg.Rodape)
            DesenhaBanda(p, Footer1, topo, 0, numero);
        DesenhaBanda(p, PageFooter1, util - PageFooter1.Altura, 0, numero);
    }
}

void TRelatorioBandas::ExportaPDF(const QString& arquivo)
{
    Prepara();
    QPdfWriter pdf(arquivo);
    pdf.setPageLayout(Pagina());
    pdf.setResolution(300);
    pdf.setCreator(QStringLiteral("Quorvane Integração"));
    pdf.setTitle(Titulo);
    Desenha(pdf);
}

void TRelatorioBandas::Visualiza(QWidget* pai)
{
    Prepara();
    QPrinter impressora(QPrinter::HighResolution);
    impressora.setPageLayout(Pagina());
    QPrintPreviewDialog previa(&impressora, pai);
    previa.setObjectName(QStringLiteral("frxPreview"));
    QObject::connect(&previa, &QPrintPreviewDialog::paintRequested, [this](QPrinter* destino) { Desenha(*destino); });
    previa.exec();
}
