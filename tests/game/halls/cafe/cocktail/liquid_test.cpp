/*
 * Checks how one fill level between 0 and 1 is spread over the stacked layers of a glass, and what
 * each layer then shows. Glasses are spawned from an inline scene with a chosen number of layers,
 * driven through Set, SetColor and Change, and read back layer by layer. No level or child is
 * involved, so the arithmetic can be tested for many layer counts.
 */
#include "game/halls/cafe/cocktail/liquid.h"

#include "engine/render/mask.h"
#include "engine/render/sprite_renderer.h"
#include "tests/support/world.h"

namespace {

/// A glass of n layers, each 0.1 high, with its full mark 0.5 above the empty one, at twice its size.
Ref<KafeCoctail_LiquidsController> Glass(int n) {
  // Doubled braces are literal braces for fmt; the single pair after repeat takes n. The marks are
  // 0.5 apart locally, which the scale of 2 turns into a distance of 1 in the world.
  const auto glass = Spawn<KafeCoctail_LiquidsController>(fmt::format(R"(
    scale: 2
    KafeCoctail_LiquidsController: {{_pointFull: full, _pointEmpty: empty}}
    children:
      full: {{at: [0, 0.6]}}
      empty: {{at: [0, 0.1]}}
      layer:
        repeat: {}
        step: [0, 0.1]
        SpriteMask: square
        KafeCoctail_CupLiquid: {{_transform: surface, _liquidSR: surface/liquid, _frontSR: surface/light, _yRange: [0, 0.1]}}
        children:
          surface:
            children:
              liquid: {{Sprite: square}}
              light: {{Sprite: {{sprite: disc, color: "#ffe9cf"}}}})",
                                                                      n));
  glass->Init();
  return glass;
}

struct Shown {
  float fill;
  bool pictures;
  bool masked;
};

std::vector<Shown> Layers(const KafeCoctail_LiquidsController& glass) {
  std::vector<Shown> layers;
  for (const auto& layer : glass._liquids) {
    // The liquid and its light must switch on and off together, so Shown needs just one flag for
    // both.
    EXPECT_EQ(layer->_liquidSR->IsEnabled(), layer->_frontSR->IsEnabled());
    layers.push_back({layer->T(), layer->_liquidSR->IsEnabled(), layer->_spriteMask->IsEnabled()});
  }
  return layers;
}

// The fill is compared exactly, which suits 0 and 1; a partial fill needs EXPECT_NEAR on its own.
MATCHER_P3(IsLayer, fill, pictures, masked, "") {
  return arg.fill == fill && arg.pictures == pictures && arg.masked == masked;
}

using testing::ElementsAre;

TEST(CocktailGlass, TheLevelFillsTheLayersFromTheBottomAndMasksOnlyTheOneThatIsPartlyFull) {
  const auto empty = Glass(3);
  EXPECT_THAT(Layers(*empty),
              ElementsAre(IsLayer(0, false, false), IsLayer(0, false, false), IsLayer(0, false, false)));
  EXPECT_FALSE(empty->GetLiquidTop());

  const auto half = Glass(2);
  half->Set(0.5f);
  EXPECT_THAT(Layers(*half), ElementsAre(IsLayer(1, true, false), IsLayer(0, false, false)));
  // A level of 0.5 over two layers ends exactly on their border: the top is the full layer below
  // it, not the empty one above.
  EXPECT_EQ(half->GetLiquidTop(), half->_liquids[0]);

  const auto four = Glass(4);
  // 0.6 * 4 = 2.4, so two layers are full, the third is at 0.4 and the fourth is empty. The third
  // layer's surface then stands at 0.4 of its 0 to 0.1 range, which is 0.04.
  four->Set(0.6f);
  const auto layers = Layers(*four);
  EXPECT_THAT(layers[0], IsLayer(1, true, false));
  EXPECT_THAT(layers[1], IsLayer(1, true, false));
  EXPECT_NEAR(layers[2].fill, 0.4f, 1e-5f);
  EXPECT_TRUE(layers[2].masked);
  EXPECT_THAT(layers[3], IsLayer(0, false, false));
  EXPECT_EQ(four->_liquids[2]->_liquidSR->color.a, 1);
  EXPECT_NEAR(four->_liquids[2]->_transform->LocalPosition().y, 0.04f, 1e-5f);
  EXPECT_EQ(four->GetLiquidTop(), four->_liquids[2]);
}

TEST(CocktailGlass, AFullGlassShowsEveryLayerUnmaskedHoweverManyItHas) {
  for (int n = 1; n <= 12; ++n) {
    const auto glass = Glass(n);
    glass->Set(1);
    for (const auto& layer : Layers(*glass)) EXPECT_THAT(layer, IsLayer(1, true, false)) << n << " layers";
  }
}

TEST(CocktailGlass, APourOfOneLayerAtATimeColoursTheNextLayerAndFillsTheGlassExactly) {
  for (int n = 1; n <= 9; ++n) {
    const auto glass = Glass(n);
    for (int k = 0; k < n; ++k) {
      const Color color{0.1f * static_cast<float>(k), 0.5f, 0.2f, 0.7f};
      glass->SetColor(color);
      // With k layers full, the colour has to land on layer k, the next one to be filled.
      EXPECT_EQ(glass->_liquids[k]->GetColor(), color) << n << " layers";
      glass->Set(glass->T() + 1.0f / static_cast<float>(n));
    }
    // Adding 1 / n in floats n times need not give exactly 1, but the glass has to report exactly
    // 1, as that is how callers can tell it is full.
    EXPECT_EQ(glass->T(), 1) << n << " layers";
    EXPECT_EQ(std::ssize(glass->Colors()), n);
  }
}

TEST(CocktailGlass, ALayerFadesInOverTheFirstTwentiethOfItsShare) {
  const auto glass = Glass(1);
  glass->SetColor(Color::Hex(0xff6f66));
  // With a single layer the level is also the layer's share: 0.025 / 0.05 gives an alpha of 0.5.
  glass->Set(0.025f);
  EXPECT_FLOAT_EQ(glass->_liquids[0]->_liquidSR->color.a, 0.5f);
  EXPECT_FLOAT_EQ(glass->_liquids[0]->_frontSR->color.a, 0.5f);
  EXPECT_EQ(glass->_liquids[0]->_liquidSR->color.r, 1);
  // The light fades along with the liquid but keeps the colour it has in the scene.
  EXPECT_EQ(glass->_liquids[0]->_frontSR->color, Color::Hex(0xffe9cf).WithAlpha(0.5f));
  glass->Set(0.05f);
  EXPECT_EQ(glass->_liquids[0]->_liquidSR->color.a, 1);
}

TEST(CocktailGlass, ChangingByTimeStopsAtFullAndEmptyAndSaysHowMuchTimeItUsed) {
  const auto glass = Glass(2);
  glass->Set(1);
  EXPECT_EQ(glass->Change(1), 0);
  EXPECT_EQ(glass->T(), 1);

  glass->Set(0.01f);
  // The glass changes by 0.1 a second here, so the remaining 0.01 takes 0.1 of the second offered.
  // The result carries the sign of the direction.
  EXPECT_FLOAT_EQ(glass->Change(-1), -0.1f);
  EXPECT_EQ(glass->T(), 0);
}

TEST(CocktailGlass, TheWayToTheFullMarkShrinksAsTheGlassFills) {
  const auto glass = Glass(2);
  EXPECT_FLOAT_EQ(glass->GetDy(), 1);
  glass->Set(0.75f);
  // The whole way is 0.5 * 2 = 1 in world units, and a quarter of it is left at 0.75.
  EXPECT_FLOAT_EQ(glass->GetDy(), 0.25f);
  glass->Set(1);
  EXPECT_EQ(glass->GetDy(), 0);
}

}  // namespace
