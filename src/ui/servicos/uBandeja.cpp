#include "ui/servicos/uBandeja.h"

#include <QFont>
#include <QPainter>
#include <QPixmap>
#include <QSystemTrayIcon>

namespace zvui {

namespace {

std::optional<bool>& DisponivelTeste()
{
    static std::optional<bool> disponivel;
    return disponivel;
}

} // namespace

TBandeja::TBandeja(const QIcon& icone, const QString& dica, QObject* pai) : QObject(pai)
{
    if (!Disponivel())
        return;
    FIcone = new QSystemTrayIcon(icone, this);
    FIcone->setToolTip(dica);
    connect(FIcone, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason motivo) {
        if (motivo == QSystemTrayIcon::DoubleClick && OnDblClick)
            OnDblClick();
    });
    FIcone->show();
}

TBandeja::~TBandeja() = default;

bool TBandeja::Disponivel()
{
    if (DisponivelTeste().has_value())
        return *DisponivelTeste();
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void TBandeja::DefineDisponivelTeste(std::optional<bool> disponivel)
{
    DisponivelTeste() = disponivel;
}

QIcon IconePrograma()
{
    QIcon icone;
    for (int lado : {16, 24, 32, 48, 64}) {
        QPixmap imagem(lado, lado);
        imagem.fill(Qt::transparent);
        QPainter p(&imagem);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(102, 153, 216));
        p.drawRoundedRect(QRectF(0, 0, lado, lado), lado / 5.0, lado / 5.0);
        QFont fonte;
        fonte.setBold(true);
        fonte.setPixelSize(lado * 3 / 4);
        p.setFont(fonte);
        p.setPen(Qt::white);
        p.drawText(QRect(0, 0, lado, lado), Qt::AlignCenter, QStringLiteral("Q"));
        p.end();
        icone.addPixmap(imagem);
    }
    return icone;
}

} // namespace zvui
