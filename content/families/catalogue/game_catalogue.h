#pragma once
// The game's catalogue content: how many items each listed kind has, which child kinds each is for, and the
// built-in folder of each kind (FilePathDictionary). MasterCatalogue() builds the master catalogue the way
// the authoring tool does, one AddDataFromScript batch per kind from index 0 (so items 0-2 of every kind are
// default items shipped with the game and the rest are remote).
#include <string>

#include "content/core/item_catalogue.h"

namespace content::catalogue {

/// Items of a listed kind (0 for kinds without a list).
int ItemCount(ItemType type);
/// The child kinds a kind's items are made for.
std::vector<CharacterType> CharactersOf(ItemType type);
/// The kind's folder among the built-in resources ("Items/<Kind>/"); thumbnails are in its "Thumbnail/".
std::string FolderOf(ItemType type);
/// Built-in path (without extension) of the thumbnail of item `index` of the kind.
std::string ThumbnailPath(ItemType type, int index);

ItemData MasterCatalogue();

} // namespace content::catalogue
