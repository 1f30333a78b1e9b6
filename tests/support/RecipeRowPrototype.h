#pragma once

#include "platform/views/UIImageView.h"
#include "platform/views/UILabel.h"
#include "platform/views/UITableView.h"
#include "ui/RecipeRow.h"

#include <memory>

// The recipe row as the interface file lays it out: picture and three labels, by tag.
inline void registerRecipeRow(UITableView& table) {
    table.registerPrototype("cell", [] {
        auto cell = std::make_shared<UITableViewCell>();
        auto picture = std::make_shared<UIImageView>(CGRectMake(0, 0, 44, 44));
        picture->setTag(RecipeRowTag::Picture);
        cell->contentView()->addSubview(picture);
        for (long tag : {RecipeRowTag::Name, RecipeRowTag::About, RecipeRowTag::Ingredients}) {
            auto label = std::make_shared<UILabel>();
            label->setTag(tag);
            cell->contentView()->addSubview(label);
        }
        return cell;
    });
}
