import QtQuick
import Tobrelle

InfoPage {
    id: view

    readonly property list<MenuPage> helpData: [
        MenuPage {
            image: "qrc:/assets/help/pets.svg"
            title: "Aggiungi il tuo pet"
            text: "Nella sezione Pet tocca + e segui i tre passi: dati generali, specie e segni particolari.\n\n"
                  + "Tocca poi il suo nome per aprire il profilo. Per cambiare i dati o scegliere una foto "
                  + "tocca la prima riga e poi Modifica. In Cartella clinica puoi annotare malattie, allergie "
                  + "e visite.\n\n"
                  + "In fondo al profilo, da Altre azioni, puoi eliminare il pet con tutto il suo libretto. "
                  + "Attenzione: non viene chiesta conferma."
        },
        MenuPage {
            image: "qrc:/assets/help/interventions.svg"
            title: "Registra gli interventi"
            text: "Dal profilo apri Vaccinazioni, Antiparassitari o Altri trattamenti e tocca +. Scegli il "
                  + "tipo; gli altri trattamenti prendono invece il nome dalle note.\n\n"
                  + "In Prevista indica quando va fatto l'intervento, in Effettuata quando è stato fatto. Dopo "
                  + "aver salvato puoi programmare subito il richiamo.\n\n"
                  + "Per eliminare un intervento spunta Modifica sopra l'elenco, tocca il simbolo rosso accanto "
                  + "al nome e poi Delete."
        },
        MenuPage {
            image: "qrc:/assets/help/reminders.svg"
            title: "Ricevi i promemoria"
            text: "Ogni nuovo intervento ha tre promemoria. Se non li cambi, arrivano 14 giorni, 7 giorni e "
                  + "un giorno prima della data prevista, alle 12:00. Se per uno di questi è già tardi, ricevi "
                  + "un avviso a mezzogiorno del giorno previsto.\n\n"
                  + "Per cambiare giorni e ora, o per disattivarli, tocca la campanella in alto a sinistra "
                  + "nella sezione Pet o nell'Agenda. Le modifiche valgono per gli interventi che creerai in "
                  + "seguito.\n\n"
                  + "Ricorda di consentire le notifiche di Tobrelle nelle impostazioni del telefono."
        },
        MenuPage {
            image: "qrc:/assets/help/agenda.svg"
            title: "Controlla l'agenda"
            text: "L'Agenda riunisce gli interventi ancora da effettuare di tutti i tuoi pet: in alto i più "
                  + "lontani, più in basso i più vicini. Quelli scaduti sono in fondo, in rosso, e il numero "
                  + "sull'icona dell'Agenda indica quanti sono.\n\n"
                  + "Quando un intervento è stato fatto, toccalo, inserisci la data in Effettuata e salva: "
                  + "esce dall'agenda e resta nel libretto del pet."
        },
        MenuPage {
            image: "qrc:/assets/help/veterinaries.svg"
            title: "Tieni vicino il veterinario"
            text: "Nella sezione Veterinari tocca + e scrivi nome e cognome. Apri poi la sua scheda per "
                  + "aggiungere contatti, indirizzo, indicazioni per le urgenze e orari.\n\n"
                  + "Con i tre pulsanti in cima alla scheda puoi chiamarlo o mandargli un'e-mail o un SMS.\n\n"
                  + "Per indicare chi ha in cura un pet, apri il suo profilo e tocca Scegli il veterinario."
        }
    ]

    title: "Istruzioni d'uso"

    ContainerSkin {
        id: sheet

        anchors.fill: parent
        anchors.margins: Style.gutter
        padding: Style.tiny + Style.hairline

        PagedListSkin {
            id: pagedList

            width: sheet.innerWidth
            height: sheet.height - 2 * sheet.padding
            model: view.helpData

            delegate: HelpPageItemRenderer {
                required property MenuPage modelData

                title: modelData.title
                text: modelData.text
                image: modelData.image
            }
        }
    }
}
