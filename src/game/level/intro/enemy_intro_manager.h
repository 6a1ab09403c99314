#pragma once

#include <string>
#include <vector>

#include "engine/audio/sound.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/core/singleton.h"

// The card of one enemy, and the level that shows it.
struct EnemyIntro {
  void Describe(Fields& fields);

  int stageIndex = 0;
  int levelIndex = 0;
  std::string zombieName;
  // The description.
  std::string textAsset;
  // How dangerous it is, in skulls.
  int level = 0;
  // The enemy itself, from which the bars are read.
  Template zombiePrefab;
  // A rig with a Skeleton, and the clip that it loops on the card.
  Template figure;
  std::string animClip = "walk";
};

// Shows an enemy's figure, name, description, skulls and bars.
class EnemyIntroBehaviour : public Component {
 public:
  void Describe(Fields& fields) override;

  void Intro(const EnemyIntro& entry);

 private:
  void ShowFigure(const EnemyIntro& entry);

  // The rectangle that the figure is scaled to fit.
  Ref<SceneObject> figureFrame;
  Ref<Text> txtName;
  Ref<Text> txtDescription;
  // The last is never shown.
  std::vector<Ref<SceneObject>> skullRow;
  Ref<Image> damRate;
  Ref<Image> healthRate;
  Ref<Image> speedRate;
};

// Presents a new enemy before the levels in which one first appears.
class EnemyIntroManager : public InstanceManager<EnemyIntroManager> {
 public:
  void Describe(Fields& fields) override;

  bool HasEnemyIntro(int stageIndex, int levelIndex) const { return IntroOf(stageIndex, levelIndex); }
  void Show(int stageIndex, int levelIndex);
  void Hide() { panel->SetActive(false); }

  Ref<Button> closeBtn;
  Delegate<> OnCompletedCloseBtn;

 private:
  void OnStart() override { closeBtn->onClick.Add(this, &EnemyIntroManager::Close); }
  void Close();
  // The last entry for the level; null when it has none.
  const EnemyIntro* IntroOf(int stageIndex, int levelIndex) const;

  Ref<SceneObject> panel;
  Ref<EnemyIntroBehaviour> enemyIntroBehaviour;
  Sound sound;
  std::vector<EnemyIntro> enemyIntros;
};
