#pragma once
// The catalogue's groups: group name to product type to that group's
// products of that type.

#include <map>
#include <memory>
#include <string>
#include <vector>

class Product;

using ProductList = std::vector<std::shared_ptr<Product>>;
using ProductsByType = std::map<std::string, ProductList>;
using DepositGroups = std::map<std::string, ProductsByType>;
