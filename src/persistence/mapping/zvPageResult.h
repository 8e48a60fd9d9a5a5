#pragma once
// One page of a filtered read of records of T: the records with the limit, offset and total of the
// query and whether another page follows. Its JSON keys are "items", "limit", "offset", "total_items"
// and "has_next_page", in that order.
#include "persistence/mapping/zvRTTIHelper.h"

template <class T>
struct TPageResult : TzvEntidade {
    ZV_ENTIDADE(TPageResult)
    ZV_PROP(TObjectList<T>, Items,       Campo("items", "items", "", "", ""))
    ZV_PROP(int,            Limit,       Campo("limit", "limit", "", "", ""))
    ZV_PROP(int,            Offset,      Campo("offset", "offset", "", "", ""))
    ZV_PROP(int,            TotalItems,  Campo("total_items", "total_items", "", "", ""))
    ZV_PROP(bool,           HasNextPage, Campo("has_next_page", "has_next_page", "", "", ""))

    // The envelope takes the new list; the records it held before are freed.
    void SetItems(TObjectList<T>&& aItems)
    {
        if (&aItems != &Items)
            Items = std::move(aItems);
    }
};
