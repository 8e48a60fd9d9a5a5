#pragma once
// What the report module's files share: its data module, the log line of a failed action and the
// reopening of a dataset on one report.
#include "platform/Log.h"
#include "ui/controles/DataSourceC.h"
#include "ui/relatorios/CFuncoesModuloRelatorio.h"
#include "ui/relatorios/dbDMRelatorio.h"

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

} // namespace CFuncoesModuloRelatorio::comum
