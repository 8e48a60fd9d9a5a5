#include "registers/ControllerFuncionario.h"

namespace controller::funcionario {

std::shared_ptr<izvDAO<TFuncionario>> GetDao() { return zv::NovoDAO<TFuncionario>(); }

QString GetNomeFuncionario(int CodFuncionario)
{
    auto dao = GetDao();
    dao->Campos({QStringLiteral("nome")})
        .AddWhere(QStringLiteral("codfuncionario"), CodFuncionario, twIgual)
        .Find(0);
    return dao->First()->Nome;
}

} // namespace controller::funcionario
