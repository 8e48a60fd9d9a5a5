#pragma once
// A report built at run time on a band model and drawn with QPainter: a title (first page), a page header
// (every page), one detail row per record of a dataset (zebra shading on odd rows), a footer after the
// last row (totals), and a page footer ("[PAGE#] de [TOTALPAGES#]") at the bottom of every page. Sizes are
// in report units, pixels at 96 dpi, on an A4 page with 5 mm margins, in portrait or landscape. It is shown
// in a print preview (print, PDF) or written straight to a PDF file.
#include "persistence/database/zvDataSet.h"
#include "ui/relatorios/uExpressaoCalculada.h"

#include <QFont>
#include <QPageLayout>
#include <QRectF>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QPagedPaintDevice;
class QPainter;
class QWidget;

enum TBordaMemo { bmNenhuma = 0, bmEsquerda = 1, bmTopo = 2, bmDireita = 4, bmBase = 8, bmTodas = 15 };

// A text cell of a band.
struct TMemoRelatorio {
    QString Nome;
    QRectF Caixa;                  // inside its band
    QString Texto;                 // fixed text; "[PAGE#]", "[TOTALPAGES#]", "[DATE]" and "[TIME]" are replaced
    QString Campo;                 // a field of the report's data (a detail cell)
    QString CampoSoma;             // the total of a field (a footer cell)
    std::function<QString(int)> TextoLinha;   // a detail cell's text for a row as something else shows it (a grid)
    std::optional<TExpressaoCalculada> Expressao;   // a calculated cell (a row's value or a sum)
    QFont Fonte = QFont(QStringLiteral("Arial"), 10);
    Qt::Alignment Alinhamento = Qt::AlignLeft | Qt::AlignVCenter;
    int Bordas = bmNenhuma;
    QString Formato;               // "%2.2f", "%2.4f", "%2.2m", "%2.4m" or empty
};

struct TBandaRelatorio {
    QString Nome;
    double Altura = 0;
    std::vector<TMemoRelatorio> Memos;
    TMemoRelatorio& CriaMemo(const QString& texto);
};

class TRelatorioBandas {
public:
    enum TOrientacao { Retrato, Paisagem };
    // A report on the page template of that orientation (bands, title, date, time and page number).
    explicit TRelatorioBandas(TOrientacao orientacao);

    TOrientacao Orientacao() const noexcept { return FOrientacao; }
    double LarguraBanda() const noexcept { return FOrientacao == Retrato ? 755.906 : 1084.72511; }

    TBandaRelatorio ReportTitle1, PageHeader1, MasterData1, Footer1, PageFooter1;
    QString Titulo;                // the memo TITULO
    QString RazaoSocial;           // the issuer's name under the title
    bool Zebrado = true;           // CheckBox1: odd detail rows shaded
    TzvDataSet* DataSet = nullptr; // the rows, in their visible order
    QString NomeDataSet;           // the user name field references use

    // Lays the rows out in pages; the number of pages.
    int Prepara();
    int TotalPaginas() const noexcept { return static_cast<int>(FPaginas.size()); }
    // Draws every page on a device (a printer or a PDF writer) whose page is this report's.
    void Desenha(QPagedPaintDevice& dispositivo);
    void ExportaPDF(const QString& arquivo);
    // The preview, modal, from which the user prints or exports.
    void Visualiza(QWidget* pai = nullptr);
    QPageLayout Pagina() const;

    // The text of a memo for one row (detail), for the whole data (footer), or for a page.
    QString TextoMemo(const TMemoRelatorio& memo, int linha, int pagina) const;

    // The row height for a font size: 17.00787402 for 10, proportional otherwise.
    static double AlturaLinha(int tamanhoFonte);

private:
    struct TPagina {
        int PrimeiraLinha = 0, Linhas = 0;
        bool Titulo = false, Rodape = false;
    };
    double ValorCampo(int linha, const QString& campo) const;
    QString Formata(double valor, const QString& formato) const;
    void DesenhaBanda(QPainter& p, const TBandaRelatorio& banda, double topo, int linha, int pagina) const;

    TOrientacao FOrientacao;
    std::vector<TPagina> FPaginas;
    QString FData, FHora;
};
