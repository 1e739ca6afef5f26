/*
 * Puts the gun pictures and the portraits on one shelf.
 */
#include "art/pictures/guns.h"
#include "art/pictures/portraits.h"

namespace art {

void Stock(Shelf& shelf) {
  pictures::StockGuns(shelf);
  pictures::StockPortraits(shelf);
}

}  // namespace art
