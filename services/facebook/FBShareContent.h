#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {
struct Image;
}

/// What can be shared. The texts pass through untouched; their meaning is the Java part's to give.
namespace tav::facebook {

/// What the shares through Facebook's own dialog have in common.
struct ShareContentByDialog {
  virtual ~ShareContentByDialog() = default;

  std::string text0;
};

/// A link, shared through the dialog.
struct ShareLinkByDialog : ShareContentByDialog {
  std::string text1;
  std::string text2;
  std::string text3;
};

/// Pictures, shared through the dialog.
struct ShareImageByDialog : ShareContentByDialog {
  struct Image {
    /// Null for a picture that is given by its address.
    std::shared_ptr<const engine::Image> image;
    std::string url;
    bool userGenerated = false;
  };

  std::vector<Image> images;
};

/// A post through the graph interface, without a dialog.
struct ShareContentByGraph {
  std::string param1;
  std::string param2;
  std::string param3;
  std::string param4;
  std::string param5;
  std::string param6;
  std::string param7;
  std::string param8;
};

}  // namespace tav::facebook
