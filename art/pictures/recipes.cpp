#include "art/pictures/guns.h"

namespace art {

void Stock(Shelf& shelf) { pictures::StockGuns(shelf); }

}  // namespace art
