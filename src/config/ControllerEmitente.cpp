#include "config/ControllerEmitente.h"

#include "config/uControllerComum.h"
#include "persistence/requests/zvRequest.h"

namespace controller::emitente {

std::shared_ptr<izvDAO<TEmitente>> GetDao() { return zv::NovoDAO<TEmitente>(); }

int GetCodCidadeEmitente(int EmpresaId)
{
    auto dao = GetDao();
    dao->Campos({QStringLiteral("codcidade")}).AddEmpresaID(EmpresaId).Find(1);
    return zv::ItemLista(dao->Itens()).CodCidade;
}

QString GetCnpjCpfEmitente()
{
    auto dao = GetDao();
    dao->Campos({QStringLiteral("cnpjcpf")}).Find(1);
    return zv::ItemLista(dao->Itens()).Cnpjcpf;
}

void RegistraEmitenteNaApiNuvem() { zv::DefineObtemCnpjCpfEmitente(&GetCnpjCpfEmitente); }

} // namespace controller::emitente
