#pragma once

#include <cstdint>
#include <exception>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/device/Log.h"
#include "platform/resources/Resources.h"
#include "tables/LocalBean.h"
#include "tables/ResourcesManager.h"

// Every row of one table file in file order, and the rows by key (a later row
// wins over an earlier one with the same key). A concrete model reads its
// file when it is created, once, and never changes afterwards.
template <class T, class Key>
class LocalModel {
 public:
  virtual ~LocalModel() = default;
  LocalModel(const LocalModel&) = delete;
  LocalModel& operator=(const LocalModel&) = delete;

  virtual std::string Filename() const = 0;
  virtual Key GetBeanKey(const T& bean) const = 0;

  std::string FullPath() const { return "ExcelData/" + Filename(); }
  const std::vector<T>& GetAllBeans() const { return _BeanList; }
  // Nothing when no row has this key.
  const T* GetBeanById(const Key& key) const {
    const auto found = _BeanMap.find(key);
    return found == _BeanMap.end() ? nullptr : found->second;
  }
  T CreateBean() const { return T(); }

  // The first four bytes as a big-endian signed count.
  static int GetBeanCount(const std::vector<std::uint8_t>& raws) { return ReadRowCount(raws); }

 protected:
  LocalModel() = default;

  // For the concrete model's constructor, once its Filename and GetBeanKey work.
  void Initialise() {
    ReadFromFile();
    ArrangeBeans();
  }

  // Appends the file's rows to the list. A failure is logged at error level
  // and keeps the rows read before it; the row that failed is not kept.
  bool ReadFromFile() {
    int row = 0;
    int count = 0;
    try {
      const auto asset = ResourcesManager::Load<platform::BinaryAsset>(FullPath());
      if (!asset) throw std::runtime_error("there is no such table file");
      // Rows share the asset's bytes instead of copying them.
      const std::shared_ptr<const std::vector<std::uint8_t>> raws(asset, &asset->bytes());
      count = GetBeanCount(*raws);
      int offset = 4;
      for (row = 1; row <= count; ++row) {
        T bean = CreateBean();
        offset = bean.readFromBytes(raws, offset);
        _BeanList.push_back(std::move(bean));
      }
      return true;
    } catch (const std::exception& e) {
      std::string where = FullPath();
      if (row > 0) where += ": row " + std::to_string(row) + " of " + std::to_string(count);
      platform::Log::Error("Reading table " + where + ": " + e.what());
      return false;
    }
  }

  virtual void ArrangeBeans() {
    for (const T& bean : _BeanList) _BeanMap[GetBeanKey(bean)] = &bean;
  }

  std::vector<T> _BeanList;
  // Points into _BeanList, which is complete before the map is built.
  std::map<Key, const T*> _BeanMap;
};
