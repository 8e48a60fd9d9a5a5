#include "ui/controles/uEditarLista.h"

#include "persistence/values/zvExcecao.h"
#include "ui/controles/DBGridC.h"

#include <QCheckBox>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

TFEditarLista::TFEditarLista(QWidget* parent) : QDialog(parent, Qt::Tool)
{
    setObjectName(QStringLiteral("FEditarLista"));
    setWindowTitle(QStringLiteral("Alterar Coluna"));
    auto* raiz = new QVBoxLayout(this);
    CheckListBox1 = new QListWidget(this);
    CheckListBox1->setObjectName(QStringLiteral("CheckListBox1"));
    raiz->addWidget(CheckListBox1, 1);
    CBNegrito = new QCheckBox(QStringLiteral("Negrito"), this);
    CBNegrito->setObjectName(QStringLiteral("CBNegrito"));
    raiz->addWidget(CBNegrito);
    raiz->addWidget(new QLabel(QStringLiteral("Tamanho da Fonte"), this));
    EdtFonte = new QLineEdit(this);
    EdtFonte->setObjectName(QStringLiteral("EdtFonte"));
    EdtFonte->setValidator(new QIntValidator(0, 999, EdtFonte));
    raiz->addWidget(EdtFonte);
    BtnRestaurar = new QPushButton(QStringLiteral("Restaurar Padrão"), this);
    BtnRestaurar->setObjectName(QStringLiteral("BtnRestaurar"));
    BtnRestaurar->setAutoDefault(false);
    raiz->addWidget(BtnRestaurar);
    connect(BtnRestaurar, &QPushButton::clicked, this, [this] {
        Restaurar = true;
        accept();
    });
    connect(EdtFonte, &QLineEdit::returnPressed, this, &QDialog::accept);
    resize(260, 360);
}

void TFEditarLista::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    CheckListBox1->setFocus();
}

void TFEditarLista::Prepara(const TDBGridC& grade)
{
    CheckListBox1->clear();
    for (const TColumn& c : grade.Columns()) {
        if (c.Titulo == c.FieldName)
            continue;
        auto* item = new QListWidgetItem(c.Titulo, CheckListBox1);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(c.Visivel ? Qt::Checked : Qt::Unchecked);
    }
    const QFont f = grade.font();
    CBNegrito->setChecked(f.bold() && !f.italic() && !f.underline() && !f.strikeOut());
    EdtFonte->setText(QString::number(f.pointSize()));
}

void TFEditarLista::Aplica(TDBGridC& grade) const
{
    QFont f = grade.font();
    f.setItalic(false);
    f.setUnderline(false);
    f.setStrikeOut(false);
    if (Restaurar) {
        grade.RebuildColumns();
        f.setPointSize(8);
        f.setBold(false);
        grade.setFont(f);
        return;
    }
    auto colunas = grade.Columns();
    for (int i = 0; i < CheckListBox1->count(); ++i) {
        const QListWidgetItem* item = CheckListBox1->item(i);
        for (TColumn& c : colunas)
            if (c.Titulo == item->text())
                c.Visivel = item->checkState() == Qt::Checked;
    }
    grade.SetColumns(std::move(colunas));
    bool ok = false;
    const int tamanho = EdtFonte->text().trimmed().toInt(&ok);
    if (!ok)
        throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(EdtFonte->text()));
    f.setPointSize(std::max(1, tamanho));
    f.setBold(CBNegrito->isChecked());
    grade.setFont(f);
}
