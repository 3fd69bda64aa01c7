import QtQuick
import Tobrelle

InfoPage {
    id: view

    readonly property list<MenuPage> helpData: [
        MenuPage {
            image: "qrc:/assets/help/pets.svg"
            title: "Aggiungi il tuo pet"
            text: "Nella sezione Pet tocca + e segui i tre passi: dati generali, specie e segni particolari.\n\n"
                  + "Tocca poi il suo nome per aprire il profilo. Dalla prima riga, con Modifica, cambi i dati "
                  + "e scegli la foto; nella cartella clinica annoti malattie, allergie e visite.\n\n"
                  + "Con Altre azioni elimini il pet e tutto il suo libretto, senza ulteriori conferme."
        },
        MenuPage {
            image: "qrc:/assets/help/interventions.svg"
            title: "Registra gli interventi"
            text: "Dal profilo apri Vaccinazioni, Antiparassitari o Altri trattamenti e tocca +. Scegli il "
                  + "tipo; gli altri trattamenti prendono invece il nome dalle note.\n\n"
                  + "In Prevista indica quando va fatto, in Effettuata quando è stato fatto. Dopo Salva puoi "
                  + "programmare subito il richiamo.\n\n"
                  + "Per eliminare un intervento spunta Modifica, tocca il simbolo rosso e poi Delete."
        },
        MenuPage {
            image: "qrc:/assets/help/reminders.svg"
            title: "Ricevi i promemoria"
            text: "Ogni nuovo intervento ha tre promemoria: all'inizio 14 giorni, 7 giorni e un giorno prima "
                  + "della data prevista, alle 12:00. Se è già tardi per uno di essi, l'avviso arriva a "
                  + "mezzogiorno del giorno stesso.\n\n"
                  + "Tocca la campanella per cambiarne giorni e ora o per disattivarli: le modifiche valgono "
                  + "per gli interventi che creerai in seguito.\n\n"
                  + "Ricorda di consentire le notifiche di Tobrelle."
        },
        MenuPage {
            image: "qrc:/assets/help/agenda.svg"
            title: "Controlla l'agenda"
            text: "L'Agenda riunisce gli interventi ancora da effettuare di tutti i tuoi pet, dalla data più "
                  + "avanti nel tempo. Quelli scaduti sono in fondo, in rosso, e il numero sull'icona dice "
                  + "quanti sono.\n\n"
                  + "Quando un intervento è stato fatto, toccalo, inserisci la data in Effettuata e salva: "
                  + "esce dall'agenda e resta nel libretto del pet."
        },
        MenuPage {
            image: "qrc:/assets/help/veterinaries.svg"
            title: "Tieni vicino il veterinario"
            text: "Nella sezione Veterinari tocca + e scrivi nome e cognome. Apri poi la sua scheda per "
                  + "aggiungere contatti, indirizzo, indicazioni per le urgenze e orari.\n\n"
                  + "Con i tre pulsanti in alto lo chiami o gli scrivi un'e-mail o un SMS.\n\n"
                  + "Dal profilo di ogni pet, con Scegli il veterinario, indichi chi lo ha in cura."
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
