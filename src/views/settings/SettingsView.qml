pragma ComponentBehavior: Bound
import QtQuick
import Tobrelle

View {
    id: view

    property SettingsPM settingsPM

    title: "Promemoria"

    navigationContent: BackButton {
        onClicked: view.navigator.pop()
    }

    Scroller {
        RoundedListSkin {
            id: dataList

            scrolls: false
            model: view.settingsPM.settings.alarms

            delegate: RoundedIconItemRenderer {
                required property Alarm item

                text: item?.label ?? ""
                message: item?.message ?? ""
                onClicked: {
                    view.settingsPM.editAlarm(item)
                    view.navigator.push("AlarmView")
                }
            }
        }

        Hint {
            topPadding: Style.small
            text: "Tocca un promemoria per cambiarlo. Le modifiche valgono per gli interventi che creerai "
                  + "da ora in poi."
        }
    }
}
