#include "ui/uFuncoesFormulariosPadrao.h"

#include "session/dbDMConexao.h"
#include "platform/Log.h"

#include <QWidget>

#include <exception>

void AbreConfiguracaoFormulario(const QString& Formulario)
{
    TDMConexao& dm = TDMConexao::Instancia();
    TzvDataSet& q = dm.QConfiguracaoFormulario;
    q.Close();
    q.ParamByName(QStringLiteral("codfuncionario"))
        .SetAsInteger(dm.QFuncionarioLogado.FieldByName(QStringLiteral("codfuncionario")).AsInteger());
    q.ParamByName(QStringLiteral("formulario")).SetAsString(Formulario);
    q.Open();
}

void SalvaConfiguracaoFormulario(QWidget* Form, int CodigoUltimaOrdenacao)
{
    try {
        TDMConexao& dm = TDMConexao::Instancia();
        TzvDataSet& q = dm.QConfiguracaoFormulario;
        const QString nome = Form->objectName();
        AbreConfiguracaoFormulario(nome);
        if (q.IsEmpty()) {
            // Stored and read again, so that the row's generated key is known.
            q.Append();
            q.FieldByName(QStringLiteral("codfuncionario"))
                .SetAsInteger(dm.QFuncionarioLogado.FieldByName(QStringLiteral("codfuncionario")).AsInteger());
            q.FieldByName(QStringLiteral("formulario")).SetAsString(nome);
            q.Post();
            q.ApplyUpdates();
            AbreConfiguracaoFormulario(nome);
        }
        q.Edit();
        q.FieldByName(QStringLiteral("codigoultimaordenacao")).SetAsInteger(CodigoUltimaOrdenacao);
        // The program's data-aware grids add their rows of configuracaoformulariolistas here; the forms
        // that call this today have none.
        q.Post();
        q.ApplyUpdates();
    } catch (const std::exception& e) {
        zv::GravaLog(QStringLiteral("funcoes"), QString(), QStringLiteral("SalvaConfiguracaoFormulario"),
                     QString::fromUtf8(e.what()), true, false);
    }
}
