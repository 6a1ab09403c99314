/*
 * Carries one offer from an UpgradeDialogBuilder into the dialog. Show opens the dialog, then Fill
 * copies the texts, icon, bars and prices into its widgets and keeps the two callbacks. The
 * buttons are wired in OnCreate and call whatever the last Fill stored, until Hide clears it.
 */
#include "game/ui/framework/upgrade_dialog.h"

#include "game/core/helpers/text.h"

namespace {

void SetUnlessBlank(Text& label, const std::string& text) {
  if (!TextUtil::Empty(text)) label.text = text;
}

void ShowPrice(SceneObject& row, const std::string& price) {
  row.SetActive(!TextUtil::Empty(price));
  // The row may just have been switched off, so its label is looked for among inactive objects
  // too.
  row.GetComponentInChildren<Text>(Inactive::Include)->text = price;
}

}  // namespace

Ref<UpgradeDialog> UpgradeDialogBuilder::Show() const { return UpgradeDialog::Show(*this); }

Ref<UpgradeDialog> UpgradeDialog::Show(const UpgradeDialogBuilder& offer) {
  const Ref<UpgradeDialog> dialog = Open();
  dialog->Fill(offer);
  return dialog;
}

void UpgradeDialog::Hide() {
  // There may be no dialog to clear, and Close is called either way.
  if (const auto dialog = Instance()) dialog->onAccept = dialog->onRefuse = nullptr;
  Close();
}

void UpgradeDialog::PowerRow::Describe(Fields& fields) {
  fields.Required("PowerTitle", PowerTitle);
  fields.Required("OldPowerLevel", OldPowerLevel);
  fields.Required("NewPowerLevel", NewPowerLevel);
  fields.Required("DeltaPowerLevel", DeltaPowerLevel);
}

void UpgradeDialog::Describe(Fields& fields) {
  Dialog::Describe(fields);
  fields.Required("dialogTitle", dialogTitle);
  fields.Required("weaponTitle", weaponTitle);
  fields.Required("weaponIcon", weaponIcon);
  fields.Required("weaponLevel", weaponLevel);
  fields.Required("powers", powers);
  fields.Required("Gold", Gold);
  fields.Required("Ruby", Ruby);
  fields.Required("btnOK", btnOK);
  fields.Required("btnClose", btnClose);
}

void UpgradeDialog::OnCreate() {
  ScreenOf::OnCreate();
  btnOK->onClick.Add(this, [this] { onAccept(); });
  btnClose->onClick.Add(this, [this] {
    // The callback has to run before Hide, which clears it.
    onRefuse();
    Hide();
  });
}

void UpgradeDialog::Fill(const UpgradeDialogBuilder& offer) {
  SetUnlessBlank(*dialogTitle, offer.dialogTitle);
  SetUnlessBlank(*weaponTitle, offer.weaponTitle);
  SetUnlessBlank(*btnOK->Object().GetComponentInChildren<Text>(), offer.positiveButtonText);
  weaponIcon->sprite = offer.weaponIcon;
  weaponLevel->fill = Clamp01(offer.weaponLevel);
  ShowPrice(*Gold, offer.costInGold);
  ShowPrice(*Ruby, offer.costInRuby);
  // Goes by the rows set in the scene. The offer holds three powers, so a fourth row makes at()
  // throw std::out_of_range, and with fewer rows the later powers go unused.
  for (std::size_t i = 0; i < powers.size(); ++i) {
    const UpgradeDialogBuilder::Power& power = offer.powers.at(i);
    SetUnlessBlank(*powers[i].PowerTitle, power.title);
    powers[i].OldPowerLevel->fill = Clamp01(power.oldLevel);
    powers[i].NewPowerLevel->fill = Clamp01(power.newLevel);
    powers[i].DeltaPowerLevel->text = power.delta;
  }
  onAccept = offer.OnPositiveButtonClick;
  onRefuse = offer.OnNegativeButtonClick;
}
