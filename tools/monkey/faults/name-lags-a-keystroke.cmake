# A collection's name lags one keystroke behind its field.
set(SOURCE_FILE src/dishfolios/DishfolioViewController.cpp)
set(FROM [==[dishfolio_->setName(field.textReplacingCharactersInRange(range, replacement));]==])
set(TO [==[dishfolio_->setName(field.text()), (void)range, (void)replacement;]==])
