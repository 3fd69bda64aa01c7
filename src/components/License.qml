import QtQuick
import QtQuick.Templates as T
import Tobrelle

// The terms and conditions.
Flickable {
    id: license

    property string txtLicense: `
        <h4>Che cos'è Tobrelle</h4>
        <p class="textBody">Tobrelle è un libretto sanitario digitale per cani, gatti e conigli. Ti aiuta ad
        annotare vaccinazioni e trattamenti e a ricordarne le scadenze. Usando l'app accetti queste
        condizioni.</p>
        <h4>I tuoi dati</h4>
        <p class="textBody">Tutto ciò che inserisci, foto comprese, resta in un archivio sul tuo dispositivo.
        Tobrelle non richiede registrazione, non si collega a Internet e non invia dati a nessuno.</p>
        <p class="textBody">Tobrelle non fa copie di sicurezza. Se disinstalli l'app o perdi il dispositivo, i
        dati vanno persi, a meno che non siano compresi nel backup del sistema, che dipende dalle tue
        impostazioni. Ciò che elimini non può essere recuperato.</p>
        <h4>Nessun parere medico</h4>
        <p class="textBody">Tobrelle non formula diagnosi e non consiglia terapie. Gli elenchi di vaccini e
        antiparassitari e i dati fisiologici sono solo indicativi: per ogni decisione sulla salute del tuo
        animale rivolgiti a un medico veterinario. L'app non sostituisce il libretto sanitario rilasciato dal
        veterinario né altri documenti ufficiali.</p>
        <h4>Promemoria</h4>
        <p class="textBody">I promemoria sono notifiche del dispositivo. Possono arrivare in ritardo o non
        arrivare affatto se le notifiche non sono consentite, se il dispositivo è spento o se il risparmio
        energetico le limita. Per le scadenze importanti consulta anche l'agenda.</p>
        <p class="textBody">Su iPhone il sistema conserva solo i 64 promemoria più vicini, pari a circa 21
        interventi: gli altri non arrivano, a meno che più avanti tu non salvi di nuovo l'intervento.</p>
        <h4>Fotocamera e foto</h4>
        <p class="textBody">La fotocamera e le foto del dispositivo sono usate solo quando scegli l'immagine di
        un tuo animale.</p>
        <h4>Chiamate, messaggi e link</h4>
        <p class="textBody">Chiamate, SMS, e-mail e pagine web si aprono nelle altre app del dispositivo, alle
        condizioni e ai costi del tuo operatore. I siti indicati appartengono a terzi, che rispondono dei loro
        contenuti.</p>`

    anchors.fill: parent
    contentHeight: terms.height
    boundsBehavior: Flickable.StopAtBounds
    clip: true
    // Only now that the width is known, or the whole text would be laid out for each width on the way.
    Component.onCompleted: terms.text = "<style>.textBody { font-size:12px; color:#000000; }</style>" + txtLicense

    T.ScrollIndicator.vertical: ScrollMark {
        id: mark

        alwaysOn: true
    }

    Text {
        id: terms

        width: license.width - mark.width
        leftPadding: 15
        topPadding: 5
        bottomPadding: 5
        textFormat: Text.RichText
        wrapMode: Text.Wrap
        color: "#000000"
        font.pixelSize: Style.hint.size
        Accessible.role: Accessible.StaticText
        Accessible.name: text
    }
}
