#include "persistence/spreadsheet/zvExcelImporta.h"

#include "persistence/mapping/zvRTTIHelper.h"

namespace zv {

void ExcelToEntity(TzvExcelReader& Excel, const TMapaCamposExcel& aMapFields, TzvEntidade& aEntity)
{
    const Metadados& meta = aEntity.GetMetadados();
    for (auto it = aMapFields.cbegin(); it != aMapFields.cend(); ++it) {
        const Propriedade* prop = meta.FindPropertyByCampo(it.key());
        if (!prop)
            continue;
        if (const TzvExcelField* campo = Excel.FieldByName(it.value()))
            prop->SetValueFromVariant(campo->Value(), aEntity);
    }
}

} // namespace zv
