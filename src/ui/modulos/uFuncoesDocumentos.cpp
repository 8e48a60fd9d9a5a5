#include "ui/modulos/uFuncoesDocumentos.h"

#include "persistence/database/zvDataSet.h"
#include "platform/Dialogos.h"
#include "platform/Documentos.h"

namespace {
bool EmEdicao(const TField& campo)
{
    const TDataSetState estado = campo.DataSet() ? campo.DataSet()->State() : dsInactive;
    return estado == dsEdit || estado == dsInsert;
}
} // namespace

bool VerificaDocumentoCampo(TField& campo)
{
    const QString mensagem = zv::ValidaCPFCNPJ(campo.AsString());
    if (!mensagem.isEmpty()) {
        zv::ExibeMensagem(mensagem, zv::TAPressioneESC);
        return false;
    }
    if (EmEdicao(campo))
        campo.SetAsString(zv::FormataCPFCNPJ(campo.AsString()));
    return true;
}

void FormatarTelefone(TField& campo)
{
    if (!EmEdicao(campo))
        return;
    const QString telefone = zv::MascaraTelefone(zv::RemoverPontuacao(campo.AsString()));
    if (!telefone.isNull())
        campo.SetAsString(telefone);
}
