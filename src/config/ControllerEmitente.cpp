#include "config/ControllerEmitente.h"

#include "config/uControllerComum.h"
#include "persistence/zvRequest.h"

std::shared_ptr<izvDAO<TEmitente>> controller::emitente::GetDao() { return zv::NovoDAO<TEmitente>(); }

int GetCodCidadeEmitente(int EmpresaId)
{
    auto dao = controller::emitente::GetDao();
    dao->Campos({QStringLiteral("codcidade")}).AddEmpresaID(EmpresaId).Find(1);
    return zv::ItemLista(dao->Itens()).CodCidade;
}

QString GetCnpjCpfEmitente()
{
    auto dao = controller::emitente::GetDao();
    dao->Campos({QStringLiteral("cnpjcpf")}).Find(1);
    return zv::ItemLista(dao->Itens()).Cnpjcpf;
}

void RegistraEmitenteNaApiNuvem() { zv::DefineObtemCnpjCpfEmitente(&GetCnpjCpfEmitente); }
