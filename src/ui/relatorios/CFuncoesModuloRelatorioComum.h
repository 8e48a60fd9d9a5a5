#pragma once
// What the report module's files share: its data module, the log line of a failed action, the
// reopening of a dataset on one report and the date edit of a date filter.
#include "platform/Log.h"
#include "platform/Regional.h"
#include "ui/controles/DataSourceC.h"
#include "ui/relatorios/CFuncoesModuloRelatorio.h"
#include "ui/relatorios/dbDMRelatorio.h"

#include <QDateEdit>

#include <exception>

namespace CFuncoesModuloRelatorio::comum {

inline TDMRelatorio& DM()
{
    return *TDMRelatorio::DMRelatorio;
}

inline void Registra(const QString& tabela, const QString& funcao, const std::exception& e, bool mostra = true)
{
    zv::GravaLog(NomeModulo, tabela, funcao, QString::fromUtf8(e.what()), mostra, false);
}

inline void Reabre(TzvDataSet& q, int codRelatorio)
{
    q.Close();
    q.ParamByName(QStringLiteral("codrelatorio")).SetAsInteger(codRelatorio);
    q.Open();
}

inline int ChaveDaLista(TDataSource* lista, const QString& campo)
{
    TzvDataSet* l = lista ? lista->DataSet() : nullptr;
    return l && l->Active() && !l->IsEmpty() ? l->FieldByName(campo).AsInteger() : 0;
}

// Runs an action; what it throws is logged under the table and function given and shown to the user.
template <class F>
void Protegido(const QString& tabela, const QString& funcao, F&& acao)
{
    try {
        acao();
    } catch (const std::exception& e) {
        Registra(tabela, funcao, e);
    }
}

// A date edit that may hold no date: blank (at its lowest date) until one is given.
inline void DataOpcional(QDateEdit* e)
{
    e->setDisplayFormat(QString::fromLatin1(zv::Regional::FormatoDataCurta));
    e->setMinimumDate(QDate(1900, 1, 1));
    e->setSpecialValueText(QStringLiteral(" "));
    e->setDate(e->minimumDate());
}

// Shows a date written "dd/mm/yyyy"; blank for an empty text or one that is no date.
inline void MostraDataOpcional(QDateEdit* e, const QString& texto)
{
    bool ok = false;
    const QDate d = zv::Regional::LeData(texto.trimmed(), &ok);
    e->setDate(ok && d.isValid() && d > e->minimumDate() ? d : e->minimumDate());
}

// The date shown, "dd/mm/yyyy", or empty when the edit is blank.
inline QString TextoDataOpcional(const QDateEdit* e)
{
    return e->date() <= e->minimumDate() ? QString() : e->date().toString(QString::fromLatin1(zv::Regional::FormatoDataCurta));
}

} // namespace CFuncoesModuloRelatorio::comum
